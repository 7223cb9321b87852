/*
 * Keeps an on/off state and shows it by the knob's place and the track's colour, set at once by
 * code or tweened after a click.
 */
#include "engine/ui/Toggle.h"

#include "engine/animation/Tween.h"

namespace Engine {

void Toggle::SetIsOn(bool isOn) {
    _isOn = isOn;
    // A slide still running from a click would overwrite the place and colour set below.
    StopSliding();
    if (_knob) _knob->_position.x = KnobPlace();
    if (_track) _track->_color = TrackColor();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    constexpr float slideTime = 0.18f;
    _isOn = !_isOn;
    StopSliding();
    if (_knob) TweenMoveX(*_knob, KnobPlace(), slideTime).SetEase(Ease::OutBack);
    if (_track) TweenColor(*_track, TrackColor(), slideTime);
    // Raised as the slide starts, not when the knob arrives.
    _onValueChanged.Raise(_isOn);
}

void Toggle::StopSliding() const {
    if (_knob) CancelTweens(*_knob);
    if (_track) CancelTweens(_track->GetObject());
}

}  // namespace Engine
