/*
 * Declares the sorting state, which turns each drop into one of two events and counts the good
 * ones.
 */
#pragma once

#include "app/content/Game-SortingExpress/States/SE_StateBase.h"
#include "app/core/Utils/SharedValues.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::SortingExpress {

/// The child sorts, until every item of the round is on board.
class SE_StateGameInteraction final : public SE_StateBase {
public:
    SE_GameData* _gameData = nullptr;
    BoolSO* _isInteractionEnabled = nullptr;
    BoolSO* _isDragging = nullptr;
    // Read at the moment of the drop to choose between the two events below.
    BoolSO* _isItemOverCorrectCarriage = nullptr;
    GameEvent_Void* _putItemInCarriageEvent = nullptr;
    GameEvent_Void* _putItemBackEvent = nullptr;

    void OnItemDropped();

    void GoToNextState() override { _logic->GoToRoundComplete(); }
    void GoToPreviousState() override { _logic->GoToGameIntro(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Compared with the round's NumberOfItems by equality, so a boarded item must be counted
    // exactly once.
    int _numberOfItemsSorted = 0;
};

}  // namespace TL::World::Game::SortingExpress
