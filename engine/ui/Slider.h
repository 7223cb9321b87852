#pragma once

#include <optional>

#include "engine/input/PointerEvents.h"

namespace Engine {

/// A value from 0 to 1 that follows a finger along a track. Its object needs an image that takes presses.
class Slider final : public Component, public IPointerHandler {
public:
    /// The span of the value, from left to right.
    Ref<Object> _track;
    /// Children of the track: one is stretched from its left end to the value, and one sits at the value.
    Ref<Object> _fill;
    Ref<Object> _handle;

    Event<> _eventPointerDown;
    /// The finger has set the value, by its press or by moving.
    Event<> _eventDrag;
    Event<> _eventPointerUp;

    float Value() const { return _value; }
    /// Raises nothing.
    void SetValue(float value);

    /// One finger at a time holds it.
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnCreate() override { SetValue(_value); }
    void OnDisable() override { _finger.reset(); }

private:
    float ValueAt(const PointerEvent& event) const;

    float _value = 0;
    std::optional<int> _finger;
};

}  // namespace Engine
