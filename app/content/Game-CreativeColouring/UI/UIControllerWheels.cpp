/*
 * Turns taps on the colour and pattern wheels into the paint settings in _data. A tap splashes
 * particles, stores the colour or the brush and texture, and only then sets the states, because
 * the listeners read those values. The colour state is what leads UIController to close the wheel.
 * Both wheels share Splash and MarkSelected, which keeps one segment marked.
 */
#include "app/content/Game-CreativeColouring/UI/UIControllerWheels.h"

namespace TL::World::CreativeColoring {

void UIControllerWheel::Splash(const PointerEvent& tap, const std::vector<Color>& colours) const {
    _particles->GetObject().SetWorldPosition(tap.worldPosition);
    _particles->_startColors = colours;
    _particles->Play();
    _data->particleColor = colours;
}

void UIControllerWheel::MarkSelected(UIWheelButton& segment) {
    // The earlier segment is deselected before the new one is selected, so tapping the same
    // segment twice leaves it marked.
    if (const auto earlier = std::exchange(_currentSegment, segment)) earlier->Deselect();
    segment.Select();
}

void UIControllerColors::OnEnable() {
    // Must come first: it fills _targetSegments, which both the default selection and the bindings
    // below go through.
    SetupColorGroup();
    HandleDefaultValuesUpdated();
    for (const auto& segment : _targetSegments) {
        segment->Event_Selected.Bind(*this, &UIControllerColors::HandleColorSelected);
    }
    _data->Event_DefaultsUpdate.Bind(*this, &UIControllerColors::HandleDefaultValuesUpdated);
}

void UIControllerColors::OnDisable() {
    for (const auto& segment : _targetSegments) segment->Event_Selected.Unbind(*this);
    _data->Event_DefaultsUpdate.Unbind(*this);
}

// Uses the count as the state's name: 5 met characters give "5", and none gives "13" with the
// default setting. If no group is found, the error is logged and _targetSegments keeps what it
// had.
void UIControllerColors::SetupColorGroup() {
    const int visited = int(_profileData->GetMetCharacters().size());
    _stateMachine->ChangeState(std::to_string(visited > 0 ? visited : _defaultColours));
    const Object* wheel = _stateMachine->CurrentState();
    if (const auto* group = wheel ? wheel->GetInChildren<UIColorWheelGroup>() : nullptr) {
        _targetSegments = group->segments();
    } else {
        Log::Error("[CreativeColoringUIColourWheel] Unable to find Wheel Group");
    }
}

// Moves only the mark; _data->pointColor is not changed and no selection event is raised. An
// unknown name leaves the earlier mark.
void UIControllerColors::ForceSelect(std::string_view colorName) {
    for (const auto& segment : _targetSegments) {
        if (segment->Name() == colorName) return MarkSelected(*segment);
    }
}

void UIControllerColors::HandleColorSelected(UIColorWheelButton& segment, const PointerEvent& tap) {
    Splash(tap, {segment.pointColor()->GetColor()});
    // Set before the colour state, since the menus tint their buttons from it when they hear of
    // the change.
    _data->pointColor = segment.pointColor();
    _data->SetCurrentColorState(UIColorState::Paint);
    const UIToolState tool = _data->currentToolState();
    // A pattern or the eraser does not paint with the chosen colour, so the default brush takes
    // over; from Eraser, the brushes menu then marks a brush as well. Brush and Fill stay in use
    // with the new colour.
    if (tool == UIToolState::Pattern || tool == UIToolState::Eraser) {
        _data->brushConfig = _data->defaultBrushConfig();
        _data->SetCurrentToolState(UIToolState::Brush);
    }
    MarkSelected(segment);
}

void UIControllerPatterns::OnEnable() {
    for (const auto& segment : _segments) {
        segment->Event_Selected.Bind(*this, &UIControllerPatterns::HandlePattenSelected);
    }
}

void UIControllerPatterns::OnDisable() {
    for (const auto& segment : _segments) segment->Event_Selected.Unbind(*this);
}

// Leaves pointColor alone, so the last colour is there again when a brush is picked.
void UIControllerPatterns::HandlePattenSelected(UIPatternWheelButton& segment, const PointerEvent& tap) {
    Splash(tap, segment.colors());
    _data->brushConfig = _patternBrush;
    _data->patternTexture = segment.texture();
    _data->SetCurrentToolState(UIToolState::Pattern);
    _data->SetCurrentColorState(UIColorState::Pattern);
    _currentPattern = segment;
    MarkSelected(segment);
}

}  // namespace TL::World::CreativeColoring
