/*
 * Runs a loop of delayed calls, in which CloseEyes schedules OpenEyes, and OpenEyes starts the
 * next random wait.
 */
#include "core/Characters/CharacterBlinkController.h"

namespace Kelvara::Core::Characters {

namespace {

constexpr float ShortestWait = 3;
constexpr float LongestWait = 8;
constexpr float ClosedSeconds = 0.5f;

}  // namespace

void CharacterBlinkController::Setup(Object* eyes) {
    StopBlinking();
    _closedEyes = eyes;
    if (IsActiveAndEnabled()) StartBlinking();
}

void CharacterBlinkController::StartBlinking() {
    if (!_closedEyes) return;
    // Setup and OnEnable can both start the loop; dropping the earlier call keeps a single one
    // running.
    CancelCalls(&CharacterBlinkController::CloseEyes);
    CallAfter(App().Random().Float(ShortestWait, LongestWait), &CharacterBlinkController::CloseEyes);
}

void CharacterBlinkController::StopBlinking() {
    // This may cancel a pending OpenEyes, so the closed eyes must be hidden here.
    CancelAllCalls();
    if (_closedEyes) _closedEyes->SetActive(false);
}

void CharacterBlinkController::CloseEyes() {
    if (_closedEyes) _closedEyes->SetActive(true);
    CallAfter(ClosedSeconds, &CharacterBlinkController::OpenEyes);
}

void CharacterBlinkController::OpenEyes() {
    if (_closedEyes) _closedEyes->SetActive(false);
    StartBlinking();
}

}  // namespace Kelvara::Core::Characters
