/*
 * Opens interaction on entry, counts the items dropped on a matching carriage and ends the round
 * once all are aboard. A wrong drop raises the put-back event and leaves the count alone.
 */
#include "app/content/Game-SortingExpress/States/SE_StateGameInteraction.h"

namespace TL::World::Game::SortingExpress {

void SE_StateGameInteraction::OnEnable() {
    _isInteractionEnabled->SetValue(true);
}

void SE_StateGameInteraction::OnDisable() {
    // The next entry must count from zero.
    _numberOfItemsSorted = 0;
    _isItemOverCorrectCarriage->SetValue(false);
    _isInteractionEnabled->SetValue(false);
}

void SE_StateGameInteraction::OnItemDropped() {
    if (!_isItemOverCorrectCarriage->Value()) return _putItemBackEvent->Raise();
    ++_numberOfItemsSorted;
    _putItemInCarriageEvent->Raise();
    _isDragging->SetValue(false);
    if (_numberOfItemsSorted == _gameData->CurrentRound().NumberOfItems) GoToNextState();
}

}  // namespace TL::World::Game::SortingExpress
