#pragma once

#include "app/core/Data/ActivityFrame.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::GameDressingUp {

/// Throws confetti, then returns to where the child came from.
class StateReward final : public Component {
public:
    ActivityData* _activityData = nullptr;
    Ref<ParticleSystem> _rewardParticles;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;

    void TriggerSceneLoad() { ReturnFromFinishedGame(*this, *_activityData, *_eventSceneLoad); }

protected:
    void OnEnable() override {
        _rewardParticles->Play();
        CallAfter(1, &StateReward::TriggerSceneLoad);
    }
};

}  // namespace TL::World::GameDressingUp
