/*
 * Runs one row item: its badge follows what its state says about the completion of its id, and
 * focus switches it between an enlarged button and a normal one that reports clicks.
 */
#include "app/content/ArchiveMenu/ArchiveMenuButton.h"

#include "app/content/ArchiveMenu/States/ArchiveStateBase.h"
#include "engine/animation/Tween.h"

namespace TL::World::ArchiveMenu {

void ArchiveMenuButton::ProfileUpdated() {
    _hasCompleted = _baseState->CheckHasCompletedActivity(_id);
    _completedBadge->SetActive(_hasCompleted);
}

void ArchiveMenuButton::Focus() {
    _isEnabled = false;
    // A second finger that is still on it would shrink it again on lifting.
    _pointerIsDown = false;
    // A tween left from the opposite change would fight the new one over the same scale.
    CancelTweens(*_innerTransform);
    TweenScale(*_innerTransform, FOCUS_SCALE, FOCUS_TIME).SetEase(Ease::OutBack);
}

void ArchiveMenuButton::Unfocus() {
    _isEnabled = true;
    CancelTweens(*_innerTransform);
    TweenScale(*_innerTransform, 1.f, FOCUS_TIME).SetEase(Ease::InOutSine);
}

void ArchiveMenuButton::OnPointerClick(const PointerEvent& event) {
    GeneralUIButton::OnPointerClick(event);
    if (_isEnabled) Event_Click.Raise(*this);
}

}  // namespace TL::World::ArchiveMenu
