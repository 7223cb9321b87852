#include "core/Characters/CharacterAnimatorEventListener.h"

#include "engine/animation/Animator.h"

namespace Kelvara::Core::Characters {

void CharacterAnimatorEventListener::OnCreate() {
    auto* animator = GetObject().Get<Animator>();
    if (!animator) return;
    animator->BindEvent("AE_PlaySFXWalk", *this, &CharacterAnimatorEventListener::AE_PlaySFXWalk);
    animator->BindEvent("AE_PlaySFXTouch", *this, &CharacterAnimatorEventListener::AE_PlaySFXTouch);
}

void CharacterAnimatorEventListener::AE_PlaySFXWalk() {
    _audioBus->DispatchPlay(_sfxFootstep);
}

void CharacterAnimatorEventListener::AE_PlaySFXTouch() {
    _audioBus->DispatchPlay(_sfxTouch);
}

}  // namespace Kelvara::Core::Characters
