#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "core/Core.h"

namespace TL::World::Rewards {

/// One prop that can be won.
class RewardDataItem final {
public:
    bool _unlocked = false;
    std::string _id = "unknown";
    /// Names its `CharacterPropData`.
    AssetReference _assetReference;

    const std::string& id() const { return _id; }
    bool isUnlocked() const { return _unlocked; }
    const AssetReference& assetReference() const { return _assetReference; }
    void Unlock(bool unlocked = true) { _unlocked = unlocked; }
};

/// The props that can be won, and which of them have been: `App().Shared<RewardData>()`. The catalogue is
/// `assets/data/rewards.json`, a list of {"id", "assetReference", "unlocked"}; its first item is always unlocked.
/// Pointers to items stay good for the run.
class RewardData final : public DataAsset {
public:
    static constexpr const char* DataKey = "default-reward-data";

    /// A reward has been unlocked.
    Event<> Event_Updated;

    /// Unlocks a random locked reward and saves; null when none is left.
    RewardDataItem* UnlockReward();
    /// Null when the catalogue has no such item.
    RewardDataItem* FindReward(const std::string& id);
    /// In catalogue order.
    std::vector<RewardDataItem*> GetUnlockedRewards();

    /// The colour of the pathway that the child returns to.
    Color colour() const { return _targetColour; }
    void SetColour(Color colour) { _targetColour = colour; }

    void Load();
    void Save() const;
    /// Writes one entry of the profile's save file. A failure is logged.
    static void Save(const std::string& key, const nlohmann::json& value);

    void OnEnable() override;

private:
    void ReadCatalogue();
    void Forget();

    Color _targetColour;
    std::vector<RewardDataItem> _rewards;
    std::vector<bool> _authoredFlags;
};

}  // namespace TL::World::Rewards

namespace TL {
using World::Rewards::RewardData;
using World::Rewards::RewardDataItem;
}  // namespace TL
