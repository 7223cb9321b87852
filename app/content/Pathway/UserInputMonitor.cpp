/*
 * Reports a press on open ground at once, then starts a routine that repeats the report while the
 * finger is held. Releasing the pointer stops the routine.
 */
#include "app/content/Pathway/UserInputMonitor.h"

#include "engine/input/PointerEvents.h"

namespace TL::World::Pathway {

void UserInputMonitor::OnUpdate() {
    const Input& input = App().GetInput();
    // A press that lands on an object starts no following, even if the finger later slides off it.
    if (input.PointerPressed() && !App().Pointers().ObjectAt(input.PointerPosition())) {
        TargetPositionSet();
        ClearFingerRoutine();
        _fingerUpdateRoutine = StartRoutine(FollowFinger());
    }
    if (input.PointerReleased()) ClearFingerRoutine();
}

void UserInputMonitor::TargetPositionSet() {
    if (!_cameraMain) return;
    _eventUserInteraction->Raise(Vec3(_cameraMain->ScreenToWorld(App().GetInput().PointerPosition()), 0));
}

Routine UserInputMonitor::FollowFinger() {
    // Has no exit of its own, so ClearFingerRoutine has to stop it.
    while (true) {
        co_await Seconds(_fingerMoveUpdateDelay);
        if (App().GetInput().PointerHeld()) TargetPositionSet();
    }
}

}  // namespace TL::World::Pathway
