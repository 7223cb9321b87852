#pragma once

#include "app/core/Character/CharacterPropData.h"
#include "app/core/Data/Rewards/RewardData.h"
#include "engine/input/Collider2D.h"
#include "engine/input/PointerEvents.h"
#include "engine/render/Renderer.h"

namespace TL::World::GameDressingUp {

/// One place in the wardrobe: shows a prop and lets a finger carry it away. It rests at its parent's origin.
class DressingUpDraggableItem final : public Component, public IPointerHandler {
public:
    Event<> Event_PickedUp;
    /// The prop was let go, and the item has hidden itself.
    Event<DressingUpDraggableItem&, CharacterPropLocation, RewardDataItem*> Event_Dragged;
    /// The reward's prop could not be loaded.
    Event<DressingUpDraggableItem&> Event_LoadFailed;

    /// On a child, which is what is shown, hidden and scaled.
    Ref<SpriteRenderer> _spriteRenderer;
    /// Below that child: an untinted veil of the same picture, and the prop's rim and trim.
    Ref<SpriteRenderer> _veilRenderer, _outlineRenderer;
    /// Takes the presses. A resting prop is shrunk to fit it.
    Ref<BoxCollider2D> _collider;
    /// Holds the prop at the default offset from the finger, not where it was grabbed.
    bool _snapToCenter = false;
    Vec2 _defaultMouseOffset{0, -0.5f};

    /// Null while the place is empty.
    RewardDataItem* reward() const { return _reward; }
    CharacterPropType propType() const { return _propType; }
    CharacterPropLocation propLocation() const { return _propLocation; }
    BoxCollider2D& collider() const { return *_collider; }
    Rect bounds() const { return _collider->Bounds(); }
    /// Where the finger last pressed or let go, in the world.
    Vec2 pointerPosition() const { return _pointerPosition; }
    void SetColor(Color color) { _spriteRenderer->_color = color; }

    /// Loads the reward's prop; with `autoShow` it appears as soon as it has loaded.
    void SetProp(RewardDataItem* reward, bool autoShow);
    void ClearProp();

    /// Pops the prop in and takes presses at once. One that is still loading follows; an empty place stays empty.
    void Show(float delay);
    /// Shrinks the prop away. If it is being carried, it is not dropped: the item keeps it.
    void Hide(float delay);
    void ForceHide();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerHeld(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnEnable() override { ForceHide(); }

private:
    void HandlePropLoaded(const LoadHandle& handle);
    void ShowPicture(const CharacterPropData& prop);
    void SetTakesPresses(bool enabled);
    void SetSortingOrder(int order);
    Object& Picture() const { return _spriteRenderer->GetObject(); }
    bool IsCarriedBy(const PointerEvent& event) const { return _dragging && event.touch.finger == _finger; }

    bool _enabled = false;
    bool _dragging = false;
    bool _autoShow = false;
    int _finger = 0;
    Vec2 _pointerPosition{0, 0};
    Vec2 _startPosition{0, 0};
    Vec2 _offsetToMouse = _defaultMouseOffset;
    Vec2 _targetScale{1, 1};
    std::shared_ptr<CharacterPropData> _propData;
    CharacterPropType _propType = CharacterPropType::Hat;
    CharacterPropLocation _propLocation = CharacterPropLocation::Head;
    RewardDataItem* _reward = nullptr;
    LoadHandle _propLoadHandle;
};

}  // namespace TL::World::GameDressingUp
