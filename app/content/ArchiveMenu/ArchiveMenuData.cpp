/*
 * Holds the current tab and the last selected item between visits, as two save entries read on
 * enabling and written on disabling. A tab's name comes in through UE_ChangeState and goes out as
 * one event.
 */
#include "app/content/ArchiveMenu/ArchiveMenuData.h"

#include <nlohmann/json.hpp>

#include "app/core/Profile/SaveEntry.h"

namespace TL::World::ArchiveMenu {

namespace {

constexpr std::string_view LogPrefix = "[CharacterInfo]";

}  // namespace

void ArchiveMenuData::OnEnable() {
    _profileData->Event_Cleared.Bind(*this, &ArchiveMenuData::Forget);
    Load();
}

void ArchiveMenuData::Load() {
    LoadEntry(LogPrefix, DataKeyState, [this](const JsonNode& value) { _state = value.As<ArchiveMenuState>(); });
    LoadEntry(LogPrefix, DataKeyLastID, [this](const JsonNode& value) {
        // Null stands for no selection, which is what Save writes for an empty id.
        _contentID = value ? std::optional(value.As<std::string>()) : std::nullopt;
    });
}

void ArchiveMenuData::Save() const {
    Save(DataKeyState, EnumName(_state));
    Save(DataKeyLastID, _contentID ? nlohmann::json(*_contentID) : nlohmann::json());
}

void ArchiveMenuData::Save(const std::string& key, const nlohmann::json& value) {
    SaveEntry(LogPrefix, key, value);
}

// Runs when the profile is cleared, so that the next Save writes the defaults and not the old
// place.
void ArchiveMenuData::Forget() {
    _state = ArchiveMenuState::StateVideos;
    _contentID.reset();
}

void ArchiveMenuData::UE_ChangeState(const std::string& state) {
    const auto tab = ParseEnum<ArchiveMenuState>(state);
    if (!tab) return Log::Error("[ArchiveMenuData] There is no tab named {}", state);
    if (*tab != _state) ChangeState(*tab);
}

void ArchiveMenuData::ChangeState(ArchiveMenuState state) {
    // Set before the event, so that a listener asking for currentState() gets the new tab.
    _state = state;
    Event_StateChange.Raise(state);
}

void ArchiveMenuData::SetContent(const AssetReferenceDataConfigActivity& assetReference, const std::string& contentID) {
    _contentID = contentID;
    _activityData->SetAssetReference(assetReference);
}

}  // namespace TL::World::ArchiveMenu
