/*
 * Turns each requested action into animator parameters plus one trigger, and each spoken line into
 * a request to the lip sync controller or, without one, to the audio bus. The actions that start
 * an animation end in PlayAnimation, which writes the floats first, then fires the trigger,
 * records the action and raises the two change events. Actions without a side to face go through
 * PlayFacingFront, with direction None and magnitude 0.
 */
#include "core/Characters/BasicCharacter.h"

#include "core/General/Extensions.h"
#include "core/LipSync/LipSyncController.h"

namespace Kelvara::Core::Characters {

void BasicCharacter::PlayIdle() {
    PlayFacingFront(CharacterAnimation::Idle);
}

void BasicCharacter::PlayMove(CharacterMoveDirection direction, float magnitude) {
    PlayAnimation(CharacterAnimation::Move, direction, magnitude);
}

// Fires no trigger and raises no event, so currentAnimationState still reports Move after a walk
// has been stopped this way.
void BasicCharacter::StopMove() {
    _animator->SetFloat(ANIMATOR_MOVE_MAGNITUDE, 0);
}

void BasicCharacter::PlayTouch(CharacterMoveDirection direction, CharacterTouchHeight height) {
    // Written before the trigger, so the height is already in place when the animator reacts to
    // Touch. Low, for example, arrives as -1.
    _animator->SetFloat(ANIMATOR_TOUCH_HEIGHT, static_cast<float>(height));
    PlayAnimation(CharacterAnimation::Touch, direction, 0);
}

void BasicCharacter::PlayWave() {
    PlayFacingFront(CharacterAnimation::Wave);
}

void BasicCharacter::PlayCelebration() {
    PlayFacingFront(CharacterAnimation::Celebrate);
}

void BasicCharacter::PlayReactionSuccess(CharacterMoveDirection direction) {
    PlayAnimation(CharacterAnimation::ReactSuccess, direction, 0);
}

void BasicCharacter::PlayReactionFail() {
    PlayFacingFront(CharacterAnimation::ReactFail);
}

void BasicCharacter::PlayPopIn() {
    PlayFacingFront(CharacterAnimation::PopIn);
}

void BasicCharacter::PlayPopOut() {
    PlayFacingFront(CharacterAnimation::PopOut);
}

void BasicCharacter::Hide() {
    // Must come before the Hide trigger is set: resetting afterwards would clear that trigger
    // along with the stale ones.
    ResetAnimator();
    ForceHide();
    PlayFacingFront(CharacterAnimation::Hide);
}

void BasicCharacter::ResetAnimator() {
    _animator->ResetAllTriggers();
}

void BasicCharacter::SetSpeaking(bool speaking) {
    _animator->SetBool(ANIMATOR_IS_SPEAKING, speaking);
}

void BasicCharacter::PlayVO(const AudioConfigAssetReference& config) {
    PlayVO(config, 0);
}

void BasicCharacter::PlayVO(const AudioConfigAssetReference& config, float delay, Callback<> completeCallback,
                            Callback<AudioChannel&> startCallback) {
    if (_lipSyncController) {
        _lipSyncController->PlayVO(config, delay, std::move(completeCallback), std::move(startCallback));
    } else {
        _audioBus->DispatchPlay(config, delay, completeCallback, startCallback);
    }
}

void BasicCharacter::PlayVO(const std::vector<AudioConfigAssetReference>& configs, float delay,
                            Callback<> completeCallback, Callback<AudioChannel&> startCallback) {
    // Tested first because Extensions::Random throws for an empty list.
    if (configs.empty()) {
        completeCallback();  // Whoever waits for the line must still go on.
    } else if (_lipSyncController) {
        // The whole list is handed over here, whereas the audio bus branch picks a single line
        // itself and sends only that.
        _lipSyncController->PlayVO(configs, delay, std::move(completeCallback), std::move(startCallback));
    } else {
        _audioBus->DispatchPlay(Extensions::Random(configs), delay, completeCallback, startCallback);
    }
}

void BasicCharacter::StopVO(const AudioConfigAssetReference& config) {
    _audioBus->DispatchStop(config);
}

void BasicCharacter::OnPointerClick(const PointerEvent&) {
    Event_Click.Raise(*this);
}

void BasicCharacter::PlayAnimation(CharacterAnimation animation, CharacterMoveDirection direction,
                                   float moveMagnitude) {
    PrepareAnimation(direction, moveMagnitude);
    TriggerAnimation(animation, direction);
}

void BasicCharacter::PrepareAnimation(CharacterMoveDirection direction, float moveMagnitude) {
    ResetScaleToDefault();
    _animator->SetFloat(ANIMATOR_MOVE_MAGNITUDE, moveMagnitude);
    // The enum values double as the parameter's values: Left gives -1, None 0 and Right 1.
    _animator->SetFloat(ANIMATOR_DIRECTION, static_cast<float>(direction));
}

void BasicCharacter::TriggerAnimation(CharacterAnimation animation, CharacterMoveDirection direction) {
    _animator->SetTrigger(EnumName(animation));
    // Stored before the events are raised, so a handler that asks for currentAnimationState
    // already gets the new action.
    _currentAnimationState = animation;
    Event_AnimationChange.Raise(*this, animation);
    Event_DirectionChange.Raise(*this, direction);
}

Object* BasicCharacter::GetClosedEyes() {
    return GetObject().Find("eyes - closed");
}

}  // namespace Kelvara::Core::Characters
