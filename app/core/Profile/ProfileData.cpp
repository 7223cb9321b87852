/*
 * Holds the child's progress in memory and mirrors it to the save file, one entry per kind of
 * fact. Load fills the fields from those entries; after that the queries read memory alone. Each
 * Save method changes the field first and then rewrites that field's whole entry. Clear deletes
 * the file, empties the fields and puts the defaults back.
 */
#include "app/core/Profile/ProfileData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/core/Profile/SaveEntry.h"

namespace TL::World::Core::Profiles {

namespace {

constexpr std::string_view LogPrefix = "[Profile]";

// A linear search, which also keeps the lists in the order in which things were first added.
template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

/// False when the list already holds the value.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
    if (Holds(list, value)) return false;
    list.push_back(value);
    return true;
}

template <class T>
void LoadValue(const char* key, T& field) {
    // The field is written inside the callback alone, so it keeps its default when the callback
    // isn't run.
    LoadEntry(LogPrefix, key, [&](const JsonNode& value) { field = value.As<T>(); });
}

template <class T>
void LoadList(const char* key, std::vector<T>& list) {
    // Going through AddOnce drops repeats, so a pathway stored twice is loaded once.
    LoadEntryItems(LogPrefix, key, [&](const JsonNode& item) { AddOnce(list, item.As<T>()); });
}

template <class Enum>
nlohmann::json Names(const std::vector<Enum>& values) {
    auto names = nlohmann::json::array();
    // Enums are stored by name, so changing a name that EnumName returns also changes the saved
    // form.
    for (const Enum value : values) names.push_back(EnumName(value));
    return names;
}

}  // namespace

void ProfileData::Load() {
    // A second call must not run on, since coloured items are appended without a check for repeats
    // and would double.
    if (_loaded) return;
    LoadValue(DataKeyPathwayCharacterPosition, _characterPosition);
    LoadList(DataKeyPathwaysVisited, _pathwaysVisited);
    LoadList(DataKeyPathwaysUnlocked, _pathwaysUnlocked);
    LoadList(DataKeyActivitysCompleted, _pathwayCompletedActivityConfigs);
    LoadValue(DataKeyRewardPending, _hasPendingReward);
    LoadList(DataKeyProgressRewards, _progressRewards);
    LoadValue(DataKeyCurrentPathway, _currentPathway);
    LoadEntryItems(LogPrefix, DataKeyColourMixingColouredItems, [this](const JsonNode& item) {
        const auto colour = item["colourName"].As<ColourMixingColourName>();
        _colourMixingColouredItems.push_back({item["itemName"].As<std::string>(), colour});
    });
    // Has to follow the lists. Run earlier, it would find Red missing and overwrite the stored
    // unlocked pathways with a list of Red alone.
    SetDefaults();

    // Set before the event, so a listener that calls Load again returns at once.
    _loaded = true;
    Event_Loaded.Raise();
    Log::Info("[Profile] Loaded!");
}

bool ProfileData::Clear() {
    Log::Info("CLEARRRRR");
    // Comes first: if the file can't be deleted, memory is left as it was and no event is raised.
    if (!DeleteSaveFile(LogPrefix)) return false;
    _hasPendingReward = false;
    _currentPathway = CharacterType::Red;
    _characterPosition = {0, 0, 0};
    _pathwaysUnlocked.clear();
    _pathwaysVisited.clear();
    _pathwayCompletedActivityConfigs.clear();
    _progressRewards.clear();
    _colourMixingColouredItems.clear();
    // Listeners run while the lists are still empty, before Red is unlocked again. RewardData
    // resets its items on this event.
    Event_Cleared.Raise();
    // Red was just removed from the list, so this also writes the first entry after the deletion.
    SetDefaults();
    return true;
}

bool ProfileData::HasUnlockedPathway(CharacterType pathway) const {
    return Holds(_pathwaysUnlocked, pathway);
}

bool ProfileData::HasVisitedPathway(CharacterType pathway) const {
    return Holds(_pathwaysVisited, pathway);
}

bool ProfileData::HasCompletedPathwayActivity(const std::string& activityId) const {
    return Holds(_pathwayCompletedActivityConfigs, activityId);
}

bool ProfileData::HasUnlocked(ProfileProgressRewards reward) const {
    return Holds(_progressRewards, reward);
}

void ProfileData::SavePathwayCharacterPosition(Vec3 position) {
    _characterPosition = position;
    // Stored as an array of three numbers, x, y, z.
    Save(DataKeyPathwayCharacterPosition, {position.x, position.y, position.z});
}

void ProfileData::SavePathwayVisited(CharacterType pathway) {
    // A repeat visit changes nothing and so causes no write.
    if (AddOnce(_pathwaysVisited, pathway)) Save(DataKeyPathwaysVisited, Names(_pathwaysVisited));
}

void ProfileData::SavePathwayUnlocked(CharacterType pathway) {
    if (AddOnce(_pathwaysUnlocked, pathway)) Save(DataKeyPathwaysUnlocked, Names(_pathwaysUnlocked));
}

void ProfileData::SavePathwayActivityCompleted(const std::string& id) {
    // The ids are strings already, so the list converts to JSON without Names.
    if (AddOnce(_pathwayCompletedActivityConfigs, id))
        Save(DataKeyActivitysCompleted, _pathwayCompletedActivityConfigs);
}

void ProfileData::SaveProgressReward(ProfileProgressRewards reward) {
    if (AddOnce(_progressRewards, reward)) Save(DataKeyProgressRewards, Names(_progressRewards));
}

void ProfileData::SaveCurrentPathway(CharacterType pathway) {
    _currentPathway = pathway;
    Save(DataKeyCurrentPathway, EnumName(pathway));
}

void ProfileData::ReleasePendingReward() {
    // The flag is saved as well as set, so a reward still waiting is there after a restart.
    _hasPendingReward = true;
    Save(DataKeyRewardPending, true);
}

void ProfileData::ClearPendingReward() {
    _hasPendingReward = false;
    Save(DataKeyRewardPending, false);
}

void ProfileData::SaveColourMixingColouredItem(const ProfileColourMixingItemData& item) {
    // Unlike the other lists, this one accepts repeats: colouring the same item twice keeps both
    // entries, in order.
    _colourMixingColouredItems.push_back(item);
    auto items = nlohmann::json::array();
    for (const auto& [itemName, colourName] : _colourMixingColouredItems) {
        // The member names must match those that Load reads. Braced pairs that start with a string
        // become a JSON object.
        items.push_back({{"itemName", itemName}, {"colourName", EnumName(colourName)}});
    }
    Save(DataKeyColourMixingColouredItems, items);
}

void ProfileData::Save(const std::string& key, const nlohmann::json& value) {
    SaveEntry(LogPrefix, key, value);
}

void ProfileData::SetDefaults() {
    // Writes nothing when Red is already unlocked, so calling this after every load is cheap.
    SavePathwayUnlocked(CharacterType::Red);
}

}  // namespace TL::World::Core::Profiles
