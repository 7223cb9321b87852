#pragma once

#include "app/content/Game-OrderOfTheHues/States/SpokenStates.h"
#include "app/core/Data/ActivityFrame.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::GameOrderOfTheHues {

/// Passes on to the next round or, after the last, praises the wheel and reports to the profile.
class StateComplete final : public SpokenState {
public:
    State _rewardState = State::Reward;
    float _completeOrtho = 6;
    float _completeY = 2;
    Ref<Camera> _camera;
    AudioConfigAssetReference _voFeedbackBeautifulColourWheel;
    AudioConfigAssetReference _voFeedbackColourWheelExpert;
    /// May be left unset.
    GameEvent_String* _eventProfileActivityCompleted = nullptr;
    GameEvent_Void* _eventProfileReleaseReward = nullptr;

protected:
    void OnEnable() override;

private:
    void MoveCameraToComplete();
    void UpdateCameraOrthoSize(float size) { _camera->_orthographicSize = size; }
};

/// Throws the confetti and takes the child back.
class StateReward final : public Component {
public:
    ActivityData* _activityData = nullptr;
    Ref<ParticleSystem> _rewardParticles;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxFanfare;

    /// For the scene to bind.
    void PlaySFXFanfare() { _audioBus->DispatchPlay(_sfxFanfare); }

protected:
    void OnEnable() override;

private:
    void TriggerSceneLoad() { ReturnFromFinishedGame(*this, *_activityData, *_eventSceneLoad); }
};

}  // namespace TL::World::GameOrderOfTheHues
