/*
 * Keeps the list of winnable props and which of them are unlocked. The catalogue supplies the
 * items and their starting flags, and the save file then overrides those flags by id. Unlocking
 * changes an item in memory, tells listeners and writes the whole list back. When the profile is
 * cleared, the starting flags return.
 */
#include "app/core/Data/Rewards/RewardData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/core/Profile/ProfileData.h"
#include "app/core/Profile/SaveEntry.h"

namespace TL::World::Rewards {

namespace {
constexpr std::string_view LogPrefix = "[RewardData]";
}

void RewardData::OnEnable() {
    App().Shared<ProfileData>().Event_Cleared.Bind(*this, &RewardData::Forget);
    // Must come before Load, which looks up stored ids among the items read here.
    ReadCatalogue();
    Load();
}

void RewardData::ReadCatalogue() {
    try {
        for (const JsonNode& row : JsonNode::FromFile(App().AssetFolder() / "data/rewards.json").Items()) {
            RewardDataItem item;
            item._unlocked = row["unlocked"].Or(false);
            item._id = row["id"].As<std::string>();
            item._assetReference = row["assetReference"].As<std::string>();
            // Kept in step with _rewards, index for index, because Forget needs the starting flag
            // after play has changed the item's own.
            _authoredFlags.push_back(item._unlocked);
            _rewards.push_back(item);
        }
    } catch (const DataError& error) {
        // Rows read before the error stay in the list, so the catalogue may be cut short.
        Log::Error("{} {}", LogPrefix, error.what());
    }
}

void RewardData::Load() {
    Log::Info("[RewardData] Load Data: True");
    const bool wasStored = LoadEntryItems(LogPrefix, DataKey, [this](const JsonNode& stored) {
        // A stored id that the catalogue no longer has is skipped, and an item missing from the
        // save keeps its authored flag.
        if (auto* item = FindReward(stored["_id"].As<std::string>())) item->Unlock(stored["_unlocked"].As<bool>());
    });
    if (!wasStored) Save();
    // Done last, so that a stored "false" can't lock the first item.
    if (!_rewards.empty()) _rewards.front().Unlock();
}

void RewardData::Save() const {
    Log::Info("[RewardData] Save Data");
    auto list = nlohmann::json::array();
    for (const RewardDataItem& item : _rewards) {
        list.push_back(
            {{"_unlocked", item._unlocked}, {"_id", item._id}, {"_assetReference", item._assetReference.Address()}});
    }
    Save(DataKey, list);
}

void RewardData::Save(const std::string& key, const nlohmann::json& value) {
    SaveEntry(LogPrefix, key, value);
}

void RewardData::Forget() {
    // With authored flags false, false, true the items end up unlocked, locked, unlocked. Nothing
    // is saved here.
    for (std::size_t i = 0; i < _rewards.size(); ++i) _rewards[i].Unlock(i == 0 || _authoredFlags[i]);
}

RewardDataItem* RewardData::UnlockReward() {
    std::vector<RewardDataItem*> locked;
    // Collecting the locked items first means one draw is enough and can't hit a reward already
    // won.
    for (RewardDataItem& item : _rewards) {
        if (!item.isUnlocked()) locked.push_back(&item);
    }
    if (locked.empty()) {
        Log::Info("[RewardData] No Rewards to unlock!");
        return nullptr;
    }
    RewardDataItem* reward = locked[App().Random().Int(0, int(locked.size()))];
    reward->Unlock();
    Event_Updated.Raise();
    Save();
    return reward;
}

RewardDataItem* RewardData::FindReward(const std::string& id) {
    const auto found = std::ranges::find(_rewards, id, &RewardDataItem::_id);
    return found == _rewards.end() ? nullptr : &*found;
}

std::vector<RewardDataItem*> RewardData::GetUnlockedRewards() {
    std::vector<RewardDataItem*> unlocked;
    for (RewardDataItem& item : _rewards) {
        if (item.isUnlocked()) unlocked.push_back(&item);
    }
    return unlocked;
}

}  // namespace TL::World::Rewards
