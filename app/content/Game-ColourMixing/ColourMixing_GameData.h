/*
 * Holds the record in play together with copies of the settings that the game asks for often.
 * SetDataConfig is the single way to change them, so the copies and the record stay in step, and
 * null resets them all.
 */
#pragma once

#include <memory>
#include <vector>

#include "app/core/Data/DataConfigs/DataConfigGames.h"

namespace TL::World::Game::ColourMixing {

/// The record being played.
class ColourMixing_GameData final : public DataAsset {
public:
    const std::shared_ptr<DataConfigGameColourMixing>& DataConfig() const { return _dataConfig; }
    /// Null forgets the record.
    void SetDataConfig(std::shared_ptr<DataConfigGameColourMixing> record) {
        _blackAndWhiteEnabled = record && record->BlackAndWhiteEnabled();
        _cymEnabled = record && record->CYMEnabled();
        _items = record ? record->Items() : std::vector<AssetReference>();
        // The move must come last: it empties the parameter, and the lines above would then take
        // the record for null and store false and an empty list.
        _dataConfig = std::move(record);
    }

    bool BlackAndWhiteEnabled() const { return _blackAndWhiteEnabled; }
    bool CYMEnabled() const { return _cymEnabled; }
    const std::vector<AssetReference>& Items() const { return _items; }

private:
    std::shared_ptr<DataConfigGameColourMixing> _dataConfig;
    bool _blackAndWhiteEnabled = false;
    bool _cymEnabled = false;
    std::vector<AssetReference> _items;
};

}  // namespace TL::World::Game::ColourMixing
