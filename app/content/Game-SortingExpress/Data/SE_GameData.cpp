/*
 * Steps through the rounds of a record, with the count and the pointer moving together. The
 * pointer leads into the record's own list, which must therefore stay unchanged during play.
 */
#include "app/content/Game-SortingExpress/Data/SE_GameData.h"

namespace TL::World::Game::SortingExpress {

void SE_GameData::SetDataConfig(std::shared_ptr<DataConfigGameSortingExpress> config) {
    _dataConfig = std::move(config);
    GatherData();
}

void SE_GameData::GatherData() {
    const auto& rounds = _dataConfig->SortingExpressRounds();
    _currentRoundCount = 0;
    _currentRound = rounds.empty() ? nullptr : &rounds.front();
}

void SE_GameData::NextRound() {
    _currentRound = &_dataConfig->SortingExpressRounds().at(++_currentRoundCount);
}

bool SE_GameData::IsGameOver() const {
    // Counting starts at 0, so of 3 rounds the last has count 2.
    return std::ssize(_dataConfig->SortingExpressRounds()) == _currentRoundCount + 1;
}

}  // namespace TL::World::Game::SortingExpress
