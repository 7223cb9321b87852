/*
 * Ends a round or the whole game: either straight on to the next round, or camera move, praise,
 * profile events and then the reward.
 */
#include "app/content/Game-OrderOfTheHues/States/EndStates.h"

#include "engine/animation/Tween.h"

namespace TL::World::GameOrderOfTheHues {

void StateComplete::OnEnable() {
    if (!_data->isComplete()) return Continue();
    // Set before the lines start, because Continue reads it when the last one ends.
    _nextState = _rewardState;
    MoveCameraToComplete();
    Say({_voFeedbackBeautifulColourWheel, _voFeedbackColourWheelExpert});
    _eventProfileReleaseReward->Raise();
    if (_eventProfileActivityCompleted) _eventProfileActivityCompleted->Raise(_data->activityConfig()->label());
}

void StateComplete::MoveCameraToComplete() {
    constexpr float seconds = 0.5f;
    Object& camera = _camera->GetObject();
    CancelTweens(camera);
    TweenMoveY(camera, _completeY, seconds).SetEase(Ease::InOutSine);
    TweenValue(camera, _camera->_orthographicSize, _completeOrtho, seconds,
               {*this, &StateComplete::UpdateCameraOrthoSize});
}

void StateReward::OnEnable() {
    constexpr float returnDelay = 1;
    _rewardParticles->Play();
    // Leaves the confetti one second before the scene is left.
    CallAfter(returnDelay, &StateReward::TriggerSceneLoad);
}

}  // namespace TL::World::GameOrderOfTheHues
