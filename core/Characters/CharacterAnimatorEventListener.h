#pragma once

#include "core/AudioManager/AudioBus.h"

namespace Kelvara::Core::Characters {

/// Turns the events of the animator on its object into footstep and touch sounds.
class CharacterAnimatorEventListener : public Component {
public:
    Audio::AudioBus* _audioBus = nullptr;
    Audio::AudioConfigAssetReference _sfxFootstep;
    Audio::AudioConfigAssetReference _sfxTouch;

    void AE_PlaySFXWalk();
    void AE_PlaySFXTouch();

protected:
    void OnCreate() override;
};

}  // namespace Kelvara::Core::Characters
