/*
 * Declares the state that listens to both the wardrobe and the character, and moves rewards
 * between them and the queue.
 */
#pragma once

#include "app/content/Game-DressingUp/DressingUpWardrobe.h"
#include "app/content/Game-DressingUp/States/StateBase.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::GameDressingUp {

/// The child drags props on and off, until the done button is pressed.
class StateInteraction final : public StateBase {
public:
    Ref<DressingUpWardrobe> _wardrobe;
    Ref<ParticleSystem> _particles;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _voInstructions, _voHelp, _sfxPickUp, _sfxSuccess, _sfxFail;

    void PlayVOHelp() const { _audioBus->DispatchPlay(_voHelp); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Called half a second after entry. Until then, worn props cannot be dragged off.
    void DoStart();
    // Puts the prop on with sparkles, sound and speech, or returns the reward to the queue if the
    // character has no slot for it.
    void Wear(CharacterPropLocation propLocation, RewardDataItem* reward);

    void HandleItemDragged(DressingUpDraggableItem& item, CharacterPropLocation propLocation, RewardDataItem* reward);
    void HandlePropDragged(CharacterPropSlot& slot);
    void HandleRewardReleased(RewardDataItem* reward) { _data->AddItem(reward); }

    // Looked up on entry and used by Wear to speak.
    Ref<TintlingCharacter> _character;
};

}  // namespace TL::World::GameDressingUp
