/*
 * Follows one finger from press to release. The press fixes the depth and the offset for the whole
 * drag, each held event moves the object by them, and the release stores its point and raises
 * Event_Dragged, whose listeners decide what the drop means.
 */
#include "app/content/Game-OrderOfTheHues/DraggableTintling.h"

#include "engine/render/Camera.h"

namespace TL::World::GameOrderOfTheHues {
namespace {

float CameraDepth() {
    return Camera::Main()->GetObject().WorldPosition().z;
}

}  // namespace

void DraggableTintling::SetEnabledDragging(bool enabled) {
    _draggingEnabled = enabled;
    _collider->SetEnabled(enabled);
}

void DraggableTintling::Dropped() {
    _characterController->Hide();
    SetEnabledDragging(false);
}

void DraggableTintling::PopOutFromDragPosition() {
    ResetLocalPosition();
    CharacterPopOut();
}

void DraggableTintling::PopOutFromWheelPosition(float delay) {
    // Set through SetSegmentPosition, which must have been called before.
    GetObject().SetWorldPosition(_wheelPosition);
    CallAfter(delay, &DraggableTintling::CharacterPopOut);
}

void DraggableTintling::CharacterPopOut() {
    _characterController->PlayPopIn();
    PlaySFXPopOut();
}

void DraggableTintling::OnPointerDown(const PointerEvent& event) {
    // A second finger cannot take over a character that is already being carried.
    if (!_draggingEnabled || _isDragging) return;
    _isDragging = true;
    _finger = event.touch.finger;
    PlaySFXPickup();
    _dragStartPosition = GetObject().WorldPosition();
    // One unit nearer the camera than the character. With the camera at z -10 and the character at
    // 0 this is 9, so the pointer lies at z -1. Snapping keeps the character there; otherwise the
    // offset adds the 1 back. PointerInWorld reads this, so it is set before the offset.
    _zDistanceToCamera = std::abs(_dragStartPosition.z - CameraDepth()) - 1;
    _offsetToMouse = _snapToCenter ? _defaultMouseOffset : _dragStartPosition - PointerInWorld(event);
}

void DraggableTintling::OnPointerHeld(const PointerEvent& event) {
    // While a second touch is down, the character stays where it is.
    if (!IsCarriedBy(event) || App().GetInput().Touches().size() > 1) return;
    GetObject().SetWorldPosition(PointerInWorld(event) + _offsetToMouse);
}

void DraggableTintling::OnPointerUp(const PointerEvent& event) {
    if (!IsCarriedBy(event)) return;
    PlaySFXDrop();
    _isDragging = false;
    _offsetToMouse = _defaultMouseOffset;
    // Stored before the event, so that listeners can read it.
    _releasePoint = event.worldPosition;
    Event_Dragged.Raise(*this);
}

Vec3 DraggableTintling::PointerInWorld(const PointerEvent& event) const {
    return {event.worldPosition, CameraDepth() + _zDistanceToCamera};
}

}  // namespace TL::World::GameOrderOfTheHues
