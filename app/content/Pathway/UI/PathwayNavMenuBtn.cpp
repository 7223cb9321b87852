/*
 * Derives the button's state from the profile and the current pathway, shows it through three
 * icons, and lets the pointer handlers act on it. The button of the current pathway ignores
 * touches, so it cannot load its own scene again.
 */
#include "app/content/Pathway/UI/PathwayNavMenuBtn.h"

namespace TL::World::Pathway {

using enum PathwayNavButtonState;

void PathwayNavMenuBtn::CheckState() {
    _currentState = _profileData->HasVisitedPathway(_character) ? Discovered : Undiscovered;
    // Checked last, so that Current overrides the profile's answer.
    if (_character == _pathwayData->characterType()) _currentState = Current;
    UpdateState();
}

void PathwayNavMenuBtn::UpdateState() {
    _iconUndiscovered->SetActive(_currentState == Undiscovered);
    // Stays on for Current too, which therefore shows two icons.
    _iconDiscovered->SetActive(_currentState != Undiscovered);
    _iconCurrent->SetActive(_currentState == Current);
}

void PathwayNavMenuBtn::Pulse() {
    TweenScale(GetObject(), 1.4f, 0.5f).SetEase(Ease::InOutSine).PingPong(1);
}

void PathwayNavMenuBtn::OnPointerDown(const PointerEvent&) {
    if (!IsDiscovered()) return;
    // Stops the release animation, which could still be scaling the same object.
    CancelTweens(*_inner);
    TweenScale(*_inner, DOWN_SCALE, ANIMATION_DOWN_TIME);
}

void PathwayNavMenuBtn::OnPointerUp(const PointerEvent&) {
    if (!IsDiscovered()) return;
    CancelTweens(*_inner);
    TweenScale(*_inner, 1.f, ANIMATION_UP_TIME).SetEase(Ease::OutSine);
}

void PathwayNavMenuBtn::OnPointerClick(const PointerEvent&) {
    if (!IsDiscovered()) return;
    PlayVOClick();
    LoadPathway();
}

}  // namespace TL::World::Pathway
