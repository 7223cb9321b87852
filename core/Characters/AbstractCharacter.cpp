/*
 * Brings a character in by way of its scale. OnCreate hides it if it is to appear later, and
 * OnStart sets up the blinking and then begins the pop-in or the idle, which subclasses supply.
 */
#include "core/Characters/AbstractCharacter.h"

#include "core/Characters/CharacterBlinkController.h"

namespace Kelvara::Core::Characters {

void AbstractCharacter::OnCreate() {
    // Has to run before the scales are set to 0 below, or 0 would be recorded as the default.
    SetDefaultScales();
    if (_hideAtStart || (_popinAtStart && _popinDelay > 0)) {
        GetObject()._scale = {0, 0};
        if (_shadow) _shadow->_scale = {0, 0};
    }
    if (_shadow) _shadow->SetActive(_showShadow);
    _awake = true;
}

void AbstractCharacter::OnStart() {
    SetupBlink();
    if (_popinAtStart) {
        CallAfter(_popinDelay, &AbstractCharacter::PlayPopIn);
    } else if (!_hideAtStart) {
        PlayIdle();
    }
}

void AbstractCharacter::ForceHide() {
    if (_awake) {
        GetObject()._scale = {0, 0};
    } else {
        // OnCreate has not yet recorded the default scale, so a scale of 0 set now would become
        // that default. The flag leaves the hiding to OnCreate.
        _hideAtStart = true;
    }
}

void AbstractCharacter::SetDefaultScales() {
    _defaultScale = GetObject()._scale;
    if (_shadow) _defaultShadowScale = _shadow->_scale;
}

void AbstractCharacter::ResetScaleToDefault() {
    if (GetObject().IsActive()) GetObject()._scale = _defaultScale;
}

Routine AbstractCharacter::ResetScaleToDefaultCR() {
    co_await EndOfFrame();
    ResetScaleToDefault();
}

void AbstractCharacter::SetupBlink() {
    if (!_enableBlinking) return;
    _blinkController = GetObject().Add<CharacterBlinkController>();
    _blinkController->Setup(GetClosedEyes());
}

}  // namespace Kelvara::Core::Characters
