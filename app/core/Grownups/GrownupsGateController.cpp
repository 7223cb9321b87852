/*
 * Shows and hides the overlay and the popover in step, and announces when the gate closes.
 */
#include "app/core/Grownups/GrownupsGateController.h"

namespace TL::World::Core::Grownups {

namespace {
constexpr float FadeTime = 0.25f;
}

void GrownupsGateController::Show() {
    // Starts from a clear overlay, cancelling a fade that may still be running.
    ForceHideOverlay();
    _overlay->GetObject().SetActive(true);
    TweenAlpha(*_overlay, 0.75f, FadeTime);
    _gate->GetObject().SetActive(true);
}

void GrownupsGateController::CloseAll() {
    _gate->Hide();
    CancelCalls(&GrownupsGateController::HideOverlay);
    // The popover needs 0.35 seconds to shrink, a 0.1 delay plus 0.25, so the overlay fades after
    // it.
    CallAfter(0.5f, &GrownupsGateController::HideOverlay);
}

void GrownupsGateController::HideOverlay() {
    // Drops a call still waiting from CloseAll, which would otherwise raise Event_Closed a second
    // time.
    CancelAllCalls();
    TweenAlpha(*_overlay, 0, FadeTime)
        .SetEase(Ease::InOutSine)
        .OnComplete({*this, &GrownupsGateController::HandleCloseComplete});
    Event_Closed.Raise();
}

void GrownupsGateController::HandleCloseComplete() {
    _gate->GetObject().SetActive(false);
    ForceHideOverlay();
}

void GrownupsGateController::ForceHideOverlay() {
    CancelTweens(_overlay->GetObject());
    _overlay->GetObject().SetActive(false);
    _overlay->_color.a = 0;
}

}  // namespace TL::World::Core::Grownups
