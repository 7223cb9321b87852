#pragma once

#include "engine/input/PointerEvents.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A switch that a click flips. Its knob slides along its track, which changes colour.
class Toggle final : public Component, public IPointerHandler {
public:
    Ref<Object> _knob;
    /// From the middle of the track to either end.
    float _travel = 30;
    Ref<Renderer> _track;
    Color _onColor;
    Color _offColor;
    /// Raised by clicks alone.
    Event<bool> _onValueChanged;

    bool IsOn() const { return _isOn; }
    /// Shows the value at once.
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    float KnobPlace() const { return _isOn ? _travel : -_travel; }
    Color TrackColor() const { return _isOn ? _onColor : _offColor; }
    void StopSliding() const;

    bool _isOn = false;
};

}  // namespace Engine
