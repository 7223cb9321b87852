#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

#include "app/core/Profile/ProfileColourMixingItemData.h"
#include "app/core/Profile/ProfileProgressRewards.h"
#include "characters/CharacterType.h"
#include "core/Core.h"

namespace TL::World::Core::Profiles {

/// The child's progress: `App().Shared<ProfileData>()`. Every change is written to the save file at once. Scenes read
/// it directly and change it through `ProfileChannels`.
class ProfileData final : public DataAsset {
public:
    static constexpr const char* PROFILE_NAME = "default-profile.es3";

    static constexpr const char* DataKeyPathwayCharacterPosition = "profile-pathway-character-position";
    static constexpr const char* DataKeyPathwaysVisited = "profile-pathways-visited";
    static constexpr const char* DataKeyPathwaysUnlocked = "profile-pathways-unlocked";
    static constexpr const char* DataKeyActivitysCompleted = "profile-activities-completed";
    static constexpr const char* DataKeyRewardPending = "profile-reward-pending";
    static constexpr const char* DataKeyProgressRewards = "profile-progress-rewards";
    static constexpr const char* DataKeyCurrentPathway = "profile-current-pathway";
    static constexpr const char* DataKeyColourMixingColouredItems = "colour-mixing-coloured-items";

    Event<> Event_Loaded;
    /// Raised by `Clear`. Whatever else keeps entries in the save file forgets them here, without saving.
    Event<> Event_Cleared;

    /// Does nothing the second time.
    void Load();
    bool isLoaded() const { return _loaded; }
    /// Forgets all progress and deletes the save file. Artworks stay. When the file cannot be deleted it forgets
    /// nothing either, so that memory and file still agree, and returns false.
    bool Clear();

    bool HasUnlockedPathway(CharacterType pathway) const;
    bool HasVisitedPathway(CharacterType pathway) const;
    bool HasCompletedPathwayActivity(const std::string& activityId) const;
    bool HasUnlocked(ProfileProgressRewards reward) const;
    bool hasPendingReward() const { return _hasPendingReward; }
    CharacterType GetCurrentPathway() const { return _currentPathway; }
    Vec3 GetPathwayCharacterPosition() const { return _characterPosition; }
    const std::vector<CharacterType>& GetUnlockedCharacters() const { return _pathwaysUnlocked; }
    const std::vector<CharacterType>& GetMetCharacters() const { return _pathwaysVisited; }

    void SavePathwayCharacterPosition(Vec3 position);
    /// These four write nothing for a value that is already in its list.
    void SavePathwayVisited(CharacterType pathway);
    void SavePathwayUnlocked(CharacterType pathway);
    void SavePathwayActivityCompleted(const std::string& id);
    void SaveProgressReward(ProfileProgressRewards reward);
    void SaveCurrentPathway(CharacterType pathway);
    void ReleasePendingReward();
    void ClearPendingReward();
    void SaveColourMixingColouredItem(const ProfileColourMixingItemData& item);

    void OnEnable() override { Load(); }

private:
    static void Save(const std::string& key, const nlohmann::json& value);
    void SetDefaults();

    bool _hasPendingReward = false;
    Vec3 _characterPosition{0, 0, 0};
    CharacterType _currentPathway = CharacterType::Red;
    std::vector<CharacterType> _pathwaysUnlocked;
    std::vector<CharacterType> _pathwaysVisited;
    std::vector<std::string> _pathwayCompletedActivityConfigs;
    std::vector<ProfileProgressRewards> _progressRewards;
    std::vector<ProfileColourMixingItemData> _colourMixingColouredItems;
    bool _loaded = false;
};

}  // namespace TL::World::Core::Profiles
