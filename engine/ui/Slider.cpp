/*
 * Turns a finger's place along the track into a value from 0 to 1, and moves the anchors of the
 * fill and the handle to show it. The finger that presses first holds the slider until it lifts or
 * the component is disabled.
 */
#include "engine/ui/Slider.h"

namespace Engine {

void Slider::SetValue(float value) {
    _value = glm::clamp(value, 0.f, 1.f);
    if (_fill) _fill->_layout.anchorMax.x = _value;
    if (_handle) _handle->_layout.anchorMin.x = _handle->_layout.anchorMax.x = _value;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.touch.finger;
    // Raised before the value changes, so listeners can still read the old one.
    _eventPointerDown.Raise();
    SetValue(ValueAt(event));
    _eventDrag.Raise();
}

void Slider::OnPointerHeld(const PointerEvent& event) {
    if (_finger != event.touch.finger || ValueAt(event) == _value) return;
    SetValue(ValueAt(event));
    _eventDrag.Raise();
}

void Slider::OnPointerUp(const PointerEvent& event) {
    if (_finger != event.touch.finger) return;
    _finger.reset();
    _eventPointerUp.Raise();
}

float Slider::ValueAt(const PointerEvent& event) const {
    // On a track from -100 to 100, a finger at x = 50 gives (50 + 100) / 200 = 0.75.
    const Rect track = _track->LocalRect();
    return glm::clamp((_track->ToLocal(event.worldPosition).x - track.min.x) / track.Size().x, 0.f, 1.f);
}

}  // namespace Engine
