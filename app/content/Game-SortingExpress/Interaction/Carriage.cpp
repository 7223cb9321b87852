/*
 * Claims a matching item through trigger events and takes it in when the drop is confirmed. A
 * claim sets the shared flag, and a set flag turns away further claims until the item leaves or is
 * taken.
 */
#include "app/content/Game-SortingExpress/Interaction/Carriage.h"

namespace TL::World::Game::SortingExpress {

void Carriage::OnTriggerEnter(Collider2D& other) {
    // A full carriage claims nothing, which keeps the index in `OnPutItemInCarriage` within
    // `_itemPositions`.
    if (_isItemOverCorrectCarriage->Value() || _itemsInCarriage >= std::ssize(_itemPositions)) return;
    auto* item = other.GetObject().Get<DraggableItem>();
    if (!item || !item->IsCarried() || item->Colour() != _colour) return;
    _correctItem = item;
    _isItemOverCorrectCarriage->SetValue(true);
}

void Carriage::OnTriggerExit(Collider2D& other) {
    // Another item that leaves must not end the claim.
    if (_correctItem && other.GetObject().Get<DraggableItem>() == _correctItem.Get()) ClearClaim();
}

void Carriage::OnPutItemInCarriage() {
    if (!_correctItem) return;
    _audioBus->DispatchPlay(_correctSFX);
    _correctItem->GetObject().SetParent(*_itemPositions[_itemsInCarriage++]);
    // At once, or the next item to be dropped, wherever it fell, would be counted on this one's claim.
    ClearClaim();
    _eventItemTaken.Raise();
}

void Carriage::OnDestroyItems() {
    _correctItem = nullptr;
    _itemsInCarriage = 0;
}

void Carriage::ClearClaim() {
    _correctItem = nullptr;
    _isItemOverCorrectCarriage->SetValue(false);
}

}  // namespace TL::World::Game::SortingExpress
