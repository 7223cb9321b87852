/*
 * Mirrors a slot's worn prop in a hidden copy and swaps the two while a finger drags. Touches
 * reach it through the events of a collider on the bone, and picture changes through the slot's
 * Event_PropUpdated. A drag ends either in HandleMouseUp, which reports the prop and empties the
 * slot, or in CancelDrag, which shows the worn prop again.
 */
#include "app/core/Character/CharacterDraggableProp.h"

namespace TL::World {

namespace {

constexpr int RestingOrder = 100;
// Also the amount by which LiftCharacter raises the whole character during a drag.
constexpr int CarriedOrder = 2000;

}  // namespace

void CharacterDraggableProp::Init(CharacterPropSlot& slot) {
    _propSlot = slot;
    slot.Event_PropUpdated.Bind(*this, [this] { HandlePropUpdated(); });
    Setup();
}

void CharacterDraggableProp::Setup() {
    // Must come first: the collider's position places the copy, and UpdateSprite gives the
    // collider its shape.
    FindOrAddCollider(*_propSlot->attachment().boneTransform());
    _spriteRenderer = GetObject().Add<SpriteRenderer>();
    _trimRenderer = GetObject().Create("Trim").Add<SpriteRenderer>();
    ShowCopy(false);
    GetObject().SetWorldPosition(Vec2(_attachmentCollider->GetObject().WorldPosition()));
    UpdateSprite();
}

void CharacterDraggableProp::FindOrAddCollider(Object& bone) {
    _attachmentCollider = bone.GetInChildren<CharacterAttachmentCollider>();
    if (_attachmentCollider) return;

    Object& area = bone.Create("Attachment Collider");
    area._position.z = -1;
    _attachmentCollider = area.Add<CharacterAttachmentCollider>();
    _attachmentCollider->Event_MouseDown.Bind(*this, &CharacterDraggableProp::HandleMouseDown);
    _attachmentCollider->Event_MouseDrag.Bind(*this, [this] { HandleMouseDrag(); });
    _attachmentCollider->Event_MouseUp.Bind(*this, [this] { HandleMouseUp(); });
}

void CharacterDraggableProp::UpdateSprite() {
    _spriteRenderer->_sprite = _propSlot->sprite();
    _spriteRenderer->_color = _propSlot->color();
    _trimRenderer->_sprite = _propSlot->attachment().trim();
    _draggingEnabled = IsEnabled();
    // Turning the character during a drag sets the slot's picture again, so the worn prop is
    // hidden once more and only the copy shows.
    if (_dragging) HideWornProp();
    UpdateColliderBounds();
}

void CharacterDraggableProp::UpdateColliderBounds() {
    if (!_attachmentCollider) return;
    const SpritePtr& sprite = _propSlot->sprite();
    // Without an outline there is no shape to touch, so an empty slot cannot start a drag.
    if (!sprite || sprite->_outline.empty()) {
        _attachmentCollider->Disable();
        return;
    }
    _attachmentCollider->UpdateCollider(sprite->_outline);
    _attachmentCollider->Enable();
}

void CharacterDraggableProp::ShowCopy(bool shown) {
    for (const auto& renderer : {_spriteRenderer, _trimRenderer}) {
        renderer->SetEnabled(shown);
        renderer->_sortingOrder = shown ? CarriedOrder : RestingOrder;
    }
}

// The copy sorts within its character, so it passes in front of the furniture only if the whole character does.
void CharacterDraggableProp::LiftCharacter(int orders) {
    // Adds to the order instead of setting it, so each lift needs its matching drop: 5 becomes
    // 2005 and then 5 again.
    if (auto* group = GetObject().GetInParents<SortingGroup>()) group->_sortingOrder += orders;
}

void CharacterDraggableProp::HandleMouseDown(Object& collider) {
    if (!_draggingEnabled) return;
    _dragging = true;
    _startPosition = collider.WorldPosition();
    // Keeps the grabbed point under the finger. With the prop at (3, 2) and the finger at (2, 1)
    // the offset is (1, 1), so moving the finger to (5, 4) puts the copy at (6, 5).
    _offsetToMouse = _snapToCenter ? _defaultMouseOffset : _startPosition - _attachmentCollider->PointerPosition();
    GetObject().SetWorldPosition(_startPosition);
    ShowCopy(true);
    LiftCharacter(CarriedOrder);
    HideWornProp();
}

void CharacterDraggableProp::HideWornProp() {
    // A picture that was only just set is still waiting to appear.
    _propSlot->attachment().CancelAllCalls();
    _propSlot->attachment().GetObject().SetActive(false);
}

void CharacterDraggableProp::HandleMouseDrag() {
    // A second touch freezes the copy where it is. Positions are not accumulated, so it catches up
    // with its finger once the other lifts.
    if (!_dragging || App().GetInput().Touches().size() > 1) return;
    GetObject().SetWorldPosition(_attachmentCollider->PointerPosition() + _offsetToMouse);
}

void CharacterDraggableProp::EndDrag() {
    _dragging = false;
    _offsetToMouse = _defaultMouseOffset;
    ShowCopy(false);
    LiftCharacter(-CarriedOrder);
}

void CharacterDraggableProp::CancelDrag() {
    if (!_dragging) return;
    EndDrag();
    // The slot kept its reward and sprite during the drag, so showing the attachment is enough.
    _propSlot->attachment().Activate();
}

void CharacterDraggableProp::HandleMouseUp() {
    if (!_dragging) return;
    EndDrag();
    _spriteRenderer->_sprite = nullptr;

    // Raised before ClearAll, which sets the slot's reward to null. EndDrag has already reset
    // _dragging, so the update that ClearAll causes is not taken for one during a drag.
    Event_Dragged.Raise(*this, *_propSlot, _propSlot->propLocation(), _propSlot->reward());
    _propSlot->ClearAll();
}

}  // namespace TL::World
