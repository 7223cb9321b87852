/*
 * Turns pointer input into calls on a set of receivers that is chosen at the press. HandleTouch
 * and HandleMouseEvents sort the input by phase into Press, Hold and Release, which keep the
 * stroke's state and work out world positions. The virtual Begin, Continue and End then pass the
 * line on to the targets.
 */
#include "painting/Drawing/PaintingInputController.h"

#include <algorithm>

#include "engine/input/PointerEvents.h"

namespace Kelvara::Games::Painting {

namespace {

// The camera takes a fraction of the view: (200, 300) on a screen of 800 by 600 becomes (0.25,
// 0.5).
Vec2 ToWorld(Vec2 screenPoint) {
    return Camera::MainView().At(screenPoint / App().ScreenSize());
}

PaintingInputReciever* FirstReciever(const std::vector<RaycastHit>& hits) {
    for (const RaycastHit& hit : hits) {
        if (auto* reciever = hit.object->Get<PaintingInputReciever>()) return reciever;
    }
    return nullptr;
}

}  // namespace

void PaintingInputController::OnDisable() {
    if (_strokePosition) Release(*_strokePosition);
}

void PaintingInputController::Begin(Vec2 position) {
    for (const auto& target : _targetRecievers) {
        if (target) target->BeginLine(_lineID, position);
    }
}

void PaintingInputController::Continue(Vec2 position) {
    for (const auto& target : _targetRecievers) {
        if (target) target->ContinueLine(_lineID, position, true);
    }
}

void PaintingInputController::End(Vec2 position) {
    for (const auto& target : _targetRecievers) {
        if (target) target->EndLine(_lineID, position);
    }
    Event_End.Raise();
}

void PaintingInputController::HandleTouch() {
    const Touch* touch = App().GetInput().PrimaryTouch();
    if (!touch) return;
    if (touch->phase == Touch::Phase::Began) {
        Press(touch->position);
    } else if (touch->IsOver()) {
        Release(ToWorld(touch->position));
    } else {
        Hold(touch->position);
    }
}

void PaintingInputController::HandleMouseEvents() {
    const Input& input = App().GetInput();
    if (input.PointerPressed()) {
        Press(input.PointerPosition());
    } else if (input.PointerReleased()) {
        Release(ToWorld(input.PointerPosition()));
    } else if (input.PointerHeld()) {
        Hold(input.PointerPosition());
    }
}

void PaintingInputController::Press(Vec2 screenPoint) {
    const std::vector<RaycastHit> hits = App().Pointers().Raycast(screenPoint);
    // One UI hit anywhere under the pointer is enough. Returning here leaves the stroke position
    // empty.
    if (std::ranges::any_of(hits, &RaycastHit::isUI)) return;

    PaintingInputReciever* pressed = FirstReciever(hits);
    _targetRecievers.clear();
    if (!lineConfig()->paintRegions) {
        _targetRecievers = allInputRecievers();
    } else if (pressed) {
        _targetRecievers.emplace_back(pressed);
    }
    _beganOnCanvas = pressed != nullptr;
    _strokePosition = ToWorld(screenPoint);
    Begin(*_strokePosition);
}

void PaintingInputController::Hold(Vec2 screenPoint) {
    const Vec2 position = ToWorld(screenPoint);
    // Only a press that began a stroke has set a position. Filling it in here regardless would
    // make OnDisable end a stroke that never began.
    if (_strokePosition) _strokePosition = position;
    Continue(position);
}

void PaintingInputController::Release(Vec2 position) {
    // Emptied before End, so that a listener to Event_End that disables this component does not
    // cause a second release.
    _strokePosition.reset();
    End(position);
    // Cleared only after End, which may still ask BeganOnCanvas.
    _beganOnCanvas = false;
}

}  // namespace Kelvara::Games::Painting
