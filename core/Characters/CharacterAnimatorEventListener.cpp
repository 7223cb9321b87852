#include "core/Characters/CharacterAnimatorEventListener.h"

#include "engine/animation/Animator.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/platform/Application.h"

namespace Kelvara::Core::Characters {

void CharacterAnimatorEventListener::OnCreate() {
    // Held for as long as the character lives, so that a step does not read and decode its sound again.
    for (const auto* sound : {&_sfxFootstep, &_sfxTouch}) {
        if (App().Assets().Contains(sound->Address())) sound->LoadAsync();
    }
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
