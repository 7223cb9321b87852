/*
 * Carries an item with the finger that pressed it, then moves it on once the drop has been judged.
 * A press stores the finger, each update follows that touch, and its end raises `_itemDropped`.
 * The answer comes through `OnPutItemInCarriage` or `OnPutItemBack`, and `_draggingThisItem`,
 * which outlasts `_finger`, tells the item that it is the one meant.
 */
#include "app/content/Game-SortingExpress/Interaction/DraggableItem.h"

#include "core/General/Extensions.h"
#include "engine/animation/Tween.h"
#include "engine/input/Collider2D.h"

namespace TL::World::Game::SortingExpress {

namespace {

constexpr float JumpSeconds = 0.25f;

}  // namespace

DraggableItem* DraggableItem::At(const Object& place) {
    const Object* child = Extensions::GetChildFirst(place);
    return child ? child->Get<DraggableItem>() : nullptr;
}

void DraggableItem::OnPointerDown(const PointerEvent& event) {
    if (!_interactionIsEnabled->Value() || _isDragging->Value() || _isInactive || _draggingThisItem) return;
    _audioBus->DispatchPlay(_pickUpSFX);
    _isDragging->SetValue(true);
    _draggingThisItem = true;
    _finger = event.touch.finger;
    _shadow->SetActive(false);
    SetSpriteOrder(_carriedSortingOrder);
}

void DraggableItem::OnUpdate() {
    if (!_interactionIsEnabled->Value() || !_finger) return;
    const auto& touches = App().GetInput().Touches();
    const auto touch = std::ranges::find(touches, *_finger, &Touch::finger);
    // A touch that is gone from the list counts as a drop too, or the item would hang in the air.
    if (touch == touches.end() || touch->IsOver()) return OnDrop();
    OnDragging(touch->position);
}

void DraggableItem::OnDragging(Vec2 screenPoint) {
    _touchPosition = {_camera().ScreenToWorld(screenPoint), 0};
    GetObject().SetWorldPosition(_touchPosition);
}

Camera& DraggableItem::_camera() {
    if (!_hiddenCameraVar) _hiddenCameraVar = Camera::Main();
    return *_hiddenCameraVar;
}

void DraggableItem::OnDrop() {
    // Reset before the event, so `IsCarried` is already false for its listeners.
    _finger.reset();
    _itemDropped->Raise();
}

void DraggableItem::OnPutItemInCarriage() {
    if (!_draggingThisItem) return;
    _draggingThisItem = false;
    _isInactive = true;
    Object& item = GetObject();
    item.Get<Collider2D>()->SetEnabled(false);
    // An item picked up while it was still popping up has a scale tween running, which would work
    // against the new one.
    CancelTweens(item);
    TweenScale(item, 1, JumpSeconds);
    TweenMove(item, _dropPosition, JumpSeconds).OnComplete({*this, &DraggableItem::DropIntoCarriage});
}

void DraggableItem::DropIntoCarriage() {
    // Changed only now, so the item keeps its carried order during the flight.
    SetSpriteOrder(_inCarriageSortingOrder);
    TweenMoveY(GetObject(), 0, _dropAnimationLength).SetEase(Ease::OutBounce);
}

void DraggableItem::OnPutItemBack() {
    if (!_draggingThisItem) return;
    CancelTweens(GetObject());
    TweenScale(GetObject(), 0, _instantSped);
    // Shrinking and moving take 0.01 seconds, so the item seems to vanish and then pops up at its
    // place.
    TweenMove(GetObject(), Vec2(_startPosition), _instantSped).OnComplete({*this, &DraggableItem::Reveal});
}

void DraggableItem::Reveal() {
    CancelTweens(GetObject());
    TweenScale(GetObject(), 1, _revealAnimationLength).SetEase(Ease::OutElastic);
    _audioBus->DispatchPlay(_revealSFX);
    _shadow->SetActive(true);
    SetSpriteOrder(_onPlatformSortingOrder);
    _draggingThisItem = false;
    _isDragging->SetValue(false);
}

Routine DraggableItem::RandomReveal() {
    co_await Seconds(App().Random().Float());
    Reveal();
}

void DraggableItem::SetSpriteOrder(int order) {
    // Reaches the face and the label, which are children of the picture, but not the shadow.
    for (auto* renderer : _sprite->GetObject().GetAllInChildren<SpriteRenderer>()) renderer->_sortingOrder = order;
}

}  // namespace TL::World::Game::SortingExpress
