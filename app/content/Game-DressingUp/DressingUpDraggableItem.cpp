/*
 * Loads the prop of one reward, shows it scaled to fit its place, and lets a single finger carry
 * it off. SetProp starts a load, HandlePropLoaded prepares the picture, and the pointer handlers
 * move the whole item until release, when it hides itself and tells its listeners. `_autoShow`
 * joins loading and showing: whichever of Show and the finished load comes last makes the prop
 * appear.
 */
#include "app/content/Game-DressingUp/DressingUpDraggableItem.h"

#include "engine/animation/Tween.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::GameDressingUp {

namespace {

constexpr int RestingOrder = 100;
constexpr int CarriedOrder = 200;

}  // namespace

// --- The prop

void DressingUpDraggableItem::SetProp(RewardDataItem* reward, bool autoShow) {
    // Dropping the old data first means that a Show during the new load finds no `_propData` and
    // only notes the wish in `_autoShow`.
    ClearProp();
    _reward = reward;
    _autoShow = autoShow;
    // By address: the reward's own reference outlives every scene, and would keep the prop in memory.
    _propLoadHandle = App().Assets().Load(reward->assetReference().Address());
    _propLoadHandle.OnCompleted({*this, &DressingUpDraggableItem::HandlePropLoaded});
}

void DressingUpDraggableItem::ClearProp() {
    _reward = nullptr;
    _propData = nullptr;
    _propLoadHandle.Release();
}

void DressingUpDraggableItem::HandlePropLoaded(const LoadHandle& handle) {
    _propData = handle.Result<CharacterPropData>();
    if (!_propData) {
        Log::Info("[DressingUpDraggableItem] Prop failed to load!");
        Event_LoadFailed.Raise(*this);
        return;
    }
    _propLocation = _propData->propLocation();
    ShowPicture(*_propData);
    // Read now, not when the load began, because Show or Hide may have changed it in the meantime.
    if (_autoShow) Show(0.1f);
}

void DressingUpDraggableItem::ShowPicture(const CharacterPropData& prop) {
    const Sprite& front = *prop.frontTexture();
    const SpritePtr centred = front.Centred();
    _spriteRenderer->_sprite = _veilRenderer->_sprite = centred;
    _outlineRenderer->_sprite = prop.outlineSprite();
    // The outline is not recentred itself, so it moves by as much as centring moved the front
    // picture: a corner going from 0 to -0.5 shifts it by -0.5.
    _outlineRenderer->GetObject()._position = {centred->_quad.min - front._quad.min, 0};
    SetSortingOrder(RestingOrder);

    // The width counts too, or a rubber ring would cover its neighbour.
    const Vec2 fit = _collider->_size / front._quad.Size();
    // A picture of 2.325 by 1.3 in a collider of 1.1625 by 0.975 gives fits of 0.5 and 0.75, so it
    // rests at half size. The 1 keeps small props from being enlarged.
    _targetScale = Vec2(std::min({1.f, fit.x, fit.y}));
}

void DressingUpDraggableItem::SetSortingOrder(int order) {
    for (const auto& renderer : {_spriteRenderer, _veilRenderer, _outlineRenderer}) renderer->_sortingOrder = order;
}

// --- Showing and hiding

void DressingUpDraggableItem::Show(float delay) {
    _autoShow = true;
    if (!_propData) return;
    Picture()._scale = {0, 0};
    Picture().SetActive(true);
    // A hide still under way would otherwise end in ForceHide and take the prop away again.
    CancelTweens(Picture());
    TweenScale(Picture(), _targetScale, 0.5f).SetEase(Ease::OutBack).SetDelay(delay);
    SetTakesPresses(true);
}

void DressingUpDraggableItem::Hide(float delay) {
    // With `_dragging` cleared, IsCarriedBy turns down the later held and up events, so
    // Event_Dragged is not raised for this carry.
    _autoShow = _dragging = false;
    CancelTweens(Picture());
    TweenScale(Picture(), 0.f, 0.25f)
        .SetEase(Ease::InOutSine)
        .SetDelay(delay)
        .OnComplete({*this, &DressingUpDraggableItem::ForceHide});
    SetTakesPresses(false);
}

void DressingUpDraggableItem::ForceHide() {
    CancelTweens(Picture());
    GetObject()._position = {0, 0, 0};
    Picture()._scale = {0, 0};
    Picture().SetActive(false);
    SetTakesPresses(false);
}

void DressingUpDraggableItem::SetTakesPresses(bool enabled) {
    _enabled = enabled;
    _collider->SetEnabled(enabled);
}

// --- Dragging

void DressingUpDraggableItem::OnPointerDown(const PointerEvent& event) {
    // A second finger cannot take over an item that is already being carried.
    if (!_enabled || _dragging) return;
    _dragging = true;
    _finger = event.touch.finger;
    _pointerPosition = event.worldPosition;
    _startPosition = GetObject().WorldPosition();
    // An item at (3, 2) grabbed at (3.4, 1.5) gets the offset (-0.4, 0.5), so it does not jump
    // under the finger.
    _offsetToMouse = _snapToCenter ? _defaultMouseOffset : _startPosition - _pointerPosition;
    SetSortingOrder(CarriedOrder);
    CancelTweens(Picture());
    TweenScale(Picture(), 1.f, 0.5f).SetEase(Ease::InOutSine);
    Event_PickedUp.Raise();
}

void DressingUpDraggableItem::OnPointerHeld(const PointerEvent& event) {
    // While a second touch is down the item stays where it is, but the carry goes on.
    if (!IsCarriedBy(event) || App().GetInput().Touches().size() > 1) return;
    GetObject().SetWorldPosition(event.worldPosition + _offsetToMouse);
}

void DressingUpDraggableItem::OnPointerUp(const PointerEvent& event) {
    if (!IsCarriedBy(event)) return;
    _dragging = false;
    _pointerPosition = event.worldPosition;
    _offsetToMouse = _defaultMouseOffset;
    SetSortingOrder(RestingOrder);
    ForceHide();
    // Raised last, because the wardrobe refills this item during the call and StateInteraction
    // reads the pointer position.
    Event_Dragged.Raise(*this, _propLocation, _reward);
}

}  // namespace TL::World::GameDressingUp
