/*
 * Turns touches on a polygon into down, drag and up events for the finger that began them.
 */
#include "app/core/Character/CharacterAttachmentCollider.h"

namespace TL::World {

void CharacterAttachmentCollider::UpdateCollider(std::vector<Vec2> points) {
    _collider = GetObject().GetOrAdd<PolygonCollider2D>();
    _collider->_points = std::move(points);
}

void CharacterAttachmentCollider::Enable() {
    if (_collider) _collider->SetEnabled(true);
}

void CharacterAttachmentCollider::Disable() {
    if (_collider) _collider->SetEnabled(false);
}

void CharacterAttachmentCollider::OnPointerDown(const PointerEvent& event) {
    // Further fingers are ignored until the first one lifts or the component is disabled.
    if (_finger) return;
    _finger = event.touch.finger;
    // Stored before the event is raised, because handlers read PointerPosition() while it runs.
    _pointerPosition = event.worldPosition;
    Event_MouseDown.Raise(GetObject());
}

void CharacterAttachmentCollider::OnPointerHeld(const PointerEvent& event) {
    if (_finger != event.touch.finger) return;
    _pointerPosition = event.worldPosition;
    Event_MouseDrag.Raise(GetObject());
}

void CharacterAttachmentCollider::OnPointerUp(const PointerEvent& event) {
    if (_finger != event.touch.finger) return;
    _finger.reset();
    Event_MouseUp.Raise(GetObject());
}

}  // namespace TL::World
