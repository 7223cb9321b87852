#pragma once

#include <memory>

#include "app/core/Data/DataConfigs/DataConfigGames.h"
#include "characters/TintlingCharacter.h"

namespace TL::World::Game::SortingExpress {

/// What the states share: the record, the driver and the round being played.
class SE_GameData final : public DataAsset {
public:
    const DataConfigGameSortingExpress& DataConfig() const { return *_dataConfig; }
    /// Also gathers the data.
    void SetDataConfig(std::shared_ptr<DataConfigGameSortingExpress> config);

    TintlingCharacter& TrainDriver() const { return *_trainDriver; }
    void SetTrainDriver(TintlingCharacter& driver) { _trainDriver = driver; }

    /// Only for a record that has rounds.
    const SortingExpressRound& CurrentRound() const { return *_currentRound; }
    int CurrentRoundCount() const { return _currentRoundCount; }

    /// Goes to the first round.
    void GatherData();
    /// Only while the game is not over.
    void NextRound();
    /// The current round is the last.
    bool IsGameOver() const;

private:
    std::shared_ptr<DataConfigGameSortingExpress> _dataConfig;
    Ref<TintlingCharacter> _trainDriver;
    const SortingExpressRound* _currentRound = nullptr;
    int _currentRoundCount = 0;
};

}  // namespace TL::World::Game::SortingExpress
