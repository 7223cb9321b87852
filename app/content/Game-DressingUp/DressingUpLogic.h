#pragma once

#include "app/content/Game-DressingUp/DressingUpData.h"
#include "core/AudioManager/AudioBus.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::GameDressingUp {

/// Starts the visit, and keeps the state machine on its object in the state that the data names.
class DressingUpLogic final : public Component {
public:
    DressingUpData* _data = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _musicAssetReference;
    Ref<StateMachine> _stateMachine;

    /// The done button. It acts only while the child is dressing the character.
    void UE_Complete();

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlayMusic() const { _audioBus->DispatchPlay(_musicAssetReference); }
    void HandleStateChange(State state);
};

}  // namespace TL::World::GameDressingUp
