/*
 * State behaviours that feed values back into the animator: a boredom timer, a random clip choice
 * and a bool switched on entry or exit.
 */
#include "core/Characters/CharacterAnimatorBehaviours.h"

#include <cmath>

#include "core/Characters/BasicCharacter.h"
#include "core/General/Extensions.h"

namespace Kelvara::Core::Characters {

namespace {

/// The share of the idle clip that counts as the start of a loop.
constexpr float LoopStart = 0.02f;

}  // namespace

void CharacterAnimatorIdleController::ResetIdle() {
    _isBored = false;
    _idleTime = 0;
}

void CharacterAnimatorIdleController::OnStateUpdate(Animator& animator, float normalisedTime) {
    // Latched until the state is entered again or ResetIdle is called, so boredom strikes at most
    // once per stay.
    if (_isBored) return;
    _idleTime = animator.GetBool(BasicCharacter::ANIMATOR_IS_SPEAKING) ? 0 : _idleTime + App().DeltaTime();
    // With the default 4 seconds, a clip at 7.5 loops has fraction 0.5 and waits; at 8.01 the
    // fraction 0.01 is below 0.02 and the trigger fires.
    if (_idleTime <= _timeUntilBored || std::fmod(normalisedTime, 1.f) >= LoopStart) return;

    _isBored = true;
    if (_boredTriggers.empty()) return;
    animator.SetTrigger(Extensions::Random(_boredTriggers));
}

void CharacterAnimatorRandomClip::OnStateEnter(Animator& animator) {
    animator.SetFloat(_animationTarget, float(App().Random().Int(0, _totalAnimations)));
}

void CharacterAnimatorSetBoolParameter::OnStateEnter(Animator& animator) {
    if (_updateOnEnter) animator.SetBool(_propertyName, _value);
}

void CharacterAnimatorSetBoolParameter::OnStateExit(Animator& animator) {
    if (!_updateOnEnter) animator.SetBool(_propertyName, _value);
}

}  // namespace Kelvara::Core::Characters
