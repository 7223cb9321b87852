/*
 * Ends the game by leaving for the previous scene after a delay of 1, using the driver's activity
 * data.
 */
#pragma once

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/core/Data/ActivityFrame.h"

namespace TL::World::Game::ColourMixing {

/// Takes the child back to where they came from.
class ColourMixing_State_Reward final : public ColourMixing_StateBase {
public:
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxFanfare;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;

    // Plays on the bus directly, so _audioBus must be set before this is called.
    void PlaySFXFanfare() { _audioBus->DispatchPlay(_sfxFanfare); }
    void TriggerSceneLoad() { ReturnFromFinishedGame(*this, _logic->ActivityData(), *_eventSceneLoad); }

protected:
    void OnEnable() override { CallAfter(1, &ColourMixing_State_Reward::TriggerSceneLoad); }
};

}  // namespace TL::World::Game::ColourMixing
