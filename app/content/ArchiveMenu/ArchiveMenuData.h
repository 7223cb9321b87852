#pragma once

#include <optional>
#include <string>

#include "app/core/Data/ActivityData.h"
#include "app/core/Profile/ProfileData.h"

namespace TL::World::ArchiveMenu {

/// The tabs. Each is also the name of its state object.
enum class ArchiveMenuState {
    StateVideos,
    StateMakes,
    StateSongs,
    StateCreative,
    StateGameOrderOfHues,
    StateGameSortingExpress,
    StateGameColourMixing,
};

constexpr const char* SceneAddress = "ArchiveMenu";

/// The child's place in the archive: `App().Shared<ArchiveMenuData>()`. It is read from the save file when first used
/// and written when the app ends.
class ArchiveMenuData final : public DataAsset {
public:
    static constexpr const char* DataKeyState = "default-archive-data-state";
    static constexpr const char* DataKeyLastID = "default-archive-data-lastid";

    Event<> Event_Closed;
    Event<ArchiveMenuState> Event_StateChange;

    ArchiveMenuState currentState() const { return _state; }
    /// The id of the item selected last.
    const std::optional<std::string>& lastContentID() const { return _contentID; }
    ProfileData& profileData() const { return *_profileData; }
    ActivityData& activityData() const { return *_activityData; }
    const AssetReference& sceneAssetReference() const { return _sceneAssetReference; }

    /// A missing or damaged entry leaves its field as it was.
    void Load();
    void Save() const;

    /// Takes a tab's name, and does nothing for the current tab.
    void UE_ChangeState(const std::string& state);
    /// Announces the tab even when it is the current one.
    void ChangeState(ArchiveMenuState state);
    void DispatchClosed() { Event_Closed.Raise(); }
    /// Remembers the item, and makes its record the one that a launched activity reads.
    void SetContent(const AssetReferenceDataConfigActivity& assetReference, const std::string& contentID);

    void OnEnable() override;
    void OnDisable() override { Save(); }

private:
    static void Save(const std::string& key, const nlohmann::json& value);
    void Forget();

    ArchiveMenuState _state = ArchiveMenuState::StateVideos;
    std::optional<std::string> _contentID;
    ProfileData* _profileData = &App().Shared<ProfileData>();
    ActivityData* _activityData = &App().Shared<ActivityData>();
    AssetReference _sceneAssetReference = SceneAddress;
};

}  // namespace TL::World::ArchiveMenu
