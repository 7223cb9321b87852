#pragma once

#include "app/core/Character/CharacterAttachmentCollider.h"
#include "app/core/Character/CharacterPropSlot.h"

namespace TL::World {

/// Lets the child pull a worn prop off. A copy of it follows the finger, and letting go anywhere takes it off.
class CharacterDraggableProp final : public Component {
public:
    /// The prop was let go. The slot is cleared afterwards.
    Event<CharacterDraggableProp&, CharacterPropSlot&, CharacterPropLocation, Rewards::RewardDataItem*> Event_Dragged;
    /// Holds the copy at the default offset from the finger, not where it was grabbed.
    bool _snapToCenter = false;
    Vec2 _defaultMouseOffset{0, -0.5f};

    /// Gives the slot's bone a touch area in the shape of whatever is worn there.
    void Init(CharacterPropSlot& slot);
    /// Puts a prop that is being carried back on.
    void CancelDrag();

protected:
    void OnDisable() override { _draggingEnabled = false; }

private:
    void Setup();
    void FindOrAddCollider(Object& bone);
    void UpdateSprite();
    void UpdateColliderBounds();
    void ShowCopy(bool shown);
    void HideWornProp();
    void EndDrag();
    void LiftCharacter(int orders);

    void HandlePropUpdated() { UpdateSprite(); }
    void HandleMouseDown(Object& collider);
    void HandleMouseDrag();
    void HandleMouseUp();

    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SpriteRenderer> _trimRenderer;
    Ref<CharacterAttachmentCollider> _attachmentCollider;
    Ref<CharacterPropSlot> _propSlot;
    bool _draggingEnabled = false;
    bool _dragging = false;
    Vec2 _startPosition{0, 0};
    Vec2 _offsetToMouse = _defaultMouseOffset;
};

}  // namespace TL::World
