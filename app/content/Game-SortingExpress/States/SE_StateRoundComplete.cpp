/*
 * Ends the game after the praise or, if rounds remain, advances the round and sends the train off.
 * Items are destroyed once its animation has finished.
 */
#include "app/content/Game-SortingExpress/States/SE_StateRoundComplete.h"

namespace TL::World::Game::SortingExpress {

void SE_StateRoundComplete::OnEnable() {
    Play(_wellDone, {*this, &SE_StateRoundComplete::CheckEndOfGame});
}

void SE_StateRoundComplete::CheckEndOfGame() {
    if (_gameData->IsGameOver()) return GoToNextState();
    // Advanced now, so SE_StateLoadAssets will read the new round.
    _gameData->NextRound();
    Play(_encourage);
    MoveTrain();
}

void SE_StateRoundComplete::MoveTrain() {
    _gameData->TrainDriver().PlayWave();
    _trainAnimation->Play("TrainAnimation-Outro");
}

void SE_StateRoundComplete::CleanUpRound() {
    _destroyItemsEvent->Raise();
    _logic->GoToLoadAssets();
}

}  // namespace TL::World::Game::SortingExpress
