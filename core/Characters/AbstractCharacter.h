#pragma once

#include "core/Core.h"
#include "engine/animation/Animator.h"

namespace Kelvara::LipSync {
class LipSyncController;
}

namespace Kelvara::Core::Characters {

class CharacterBlinkController;

/// How a character enters: hidden, popping in or standing there, with its shadow and its blinking.
class AbstractCharacter : public Component {
public:
    /// The body.
    Ref<Object> _character;
    Ref<Animator> _animator;
    /// When set, voice lines go through it.
    Ref<LipSync::LipSyncController> _lipSyncController;
    bool _enableBlinking = true;
    bool _hideAtStart = true;
    bool _popinAtStart = true;
    float _popinDelay = 1;
    int _totalWaveAnimations = 1;
    Ref<Object> _shadow;
    bool _showShadow = true;

    Object* shadow() const { return _shadow.Get(); }
    Animator* animator() const { return _animator.Get(); }
    virtual LipSync::LipSyncController* lipSyncController() const { return _lipSyncController.Get(); }

    /// Scales the character to nothing, until its next action.
    virtual void ForceHide();
    virtual void PlayPopIn() = 0;
    virtual void PlayPopOut() = 0;
    virtual void PlayIdle() = 0;
    virtual void SetSpeaking(bool speaking) = 0;

    /// Takes the present scales as the ones that every action goes back to.
    void SetDefaultScales();
    /// Does nothing while the object is inactive.
    void ResetScaleToDefault();
    /// The same, at the end of the frame.
    Routine ResetScaleToDefaultCR();

protected:
    virtual void SetupBlink();
    virtual Object* GetClosedEyes() = 0;

    void OnCreate() override;
    void OnStart() override;

private:
    Ref<CharacterBlinkController> _blinkController;
    Vec2 _defaultScale{1, 1};
    Vec2 _defaultShadowScale{1, 1};
    bool _awake = false;
};

}  // namespace Kelvara::Core::Characters
