/*
 * Turns requests raised on `ProfileChannels` into saved progress. Each handler writes to the
 * shared `ProfileData` before it announces anything, so a listener that reads the profile in
 * response finds the new value. Position, activity, visited, unlocked and reward requests raise
 * their own announcement and then the general one. `AddProfileManager` builds the component and
 * joins it to both sets of channels.
 */
#include "app/core/Profile/ProfileManager.h"

#include "app/core/Profile/ProfileChannels.h"

namespace TL::World::Core::Profiles {

void ProfileManager::OnEnable() {
    // Logged ahead of `Load`, so it shows whether something else had loaded the profile before
    // this manager woke.
    Log::Info("[ProfileManager] On Enable: {}", Log::Text(_profile->isLoaded()));
    _profile->Load();
}

void ProfileManager::E_DoCharacterPositionUpdate(Vec3 position) {
    _profile->SavePathwayCharacterPosition(position);
    RaiseCharacterPositionUpdate(position);
    RaiseProfileUpdated();
}

void ProfileManager::E_DoActivityCompleted(const std::string& activityID) {
    Log::Info("[ProfileManager] Activity Completed: {}", activityID);
    _profile->SavePathwayActivityCompleted(activityID);
    RaiseActivityCompleted(activityID);
    RaiseProfileUpdated();
}

void ProfileManager::E_DoPathwayVisited(CharacterType pathway) {
    Log::Info("[ProfileManager] Pathway Visited: {}", EnumName(pathway));
    _profile->SavePathwayVisited(pathway);
    RaisePathwayVisited(pathway);
    RaiseProfileUpdated();
}

void ProfileManager::E_DoPathwayUnlocked(CharacterType pathway) {
    Log::Info("[ProfileManager] Pathway Unlocked: {}", EnumName(pathway));
    _profile->SavePathwayUnlocked(pathway);
    RaisePathwayUnlocked(pathway);
    RaiseProfileUpdated();
}

void ProfileManager::E_DoProgressReward(ProfileProgressRewards reward) {
    Log::Info("[ProfileManager] Progress Reward: {}", EnumName(reward));
    _profile->SaveProgressReward(reward);
    RaiseProgressReward(reward);
    RaiseProfileUpdated();
}

// Saves without announcing, as the two pending reward handlers below do. A scene that needs the
// new value reads it from the profile.
void ProfileManager::E_DoCurrentPathway(CharacterType pathway) {
    Log::Info("[ProfileManager] Set Current Pathway: {}", EnumName(pathway));
    _profile->SaveCurrentPathway(pathway);
}

void ProfileManager::E_DoRewardRelease() {
    _profile->ReleasePendingReward();
}

void ProfileManager::E_DoClearPendingReward() {
    _profile->ClearPendingReward();
}

void ProfileManager::E_DoSaveColouredItem(const ProfileColourMixingItemData& item) {
    _profile->SaveColourMixingColouredItem(item);
    // There is no channel of its own for a coloured item, so listeners learn only that something
    // in the profile changed.
    RaiseProfileUpdated();
}

ProfileManager& AddProfileManager(Object& parent) {
    auto& channels = App().Shared<ProfileChannels>();
    // Kept inactive until every pointer is set, because `OnEnable` uses `_profile` at once.
    Object& object = parent.CreateInactive("ProfileManager");
    auto& manager = object.Add<ProfileManager>();
    manager._profile = &App().Shared<ProfileData>();
    // The `on...` channels carry announcements out, and the ones listened to below bring requests
    // in. Keeping them apart means that announcing a visited pathway does not call
    // `E_DoPathwayVisited` again.
    manager._eventOnProfileUpdated = &channels.onProfileUpdated;
    manager._eventOnCharacterPosition = &channels.onCharacterPosition;
    manager._eventOnCompleteActivity = &channels.onCompleteActivity;
    manager._eventOnPathwayVisited = &channels.onPathwayVisited;
    manager._eventOnPathwayUnlocked = &channels.onPathwayUnlocked;
    manager._eventOnProgressReward = &channels.onProgressReward;

    Listen(channels.characterPosition, manager, &ProfileManager::E_DoCharacterPositionUpdate);
    Listen(channels.activityCompleted, manager, &ProfileManager::E_DoActivityCompleted);
    Listen(channels.pathwayVisited, manager, &ProfileManager::E_DoPathwayVisited);
    Listen(channels.pathwayUnlocked, manager, &ProfileManager::E_DoPathwayUnlocked);
    Listen(channels.progressReward, manager, &ProfileManager::E_DoProgressReward);
    Listen(channels.currentPathway, manager, &ProfileManager::E_DoCurrentPathway);
    Listen(channels.releaseReward, manager, &ProfileManager::E_DoRewardRelease);
    Listen(channels.clearPendingReward, manager, &ProfileManager::E_DoClearPendingReward);
    Listen(channels.colouredItem, manager, &ProfileManager::E_DoSaveColouredItem);
    // Has to stay last: this is what lets `OnEnable` run and load the profile.
    object.SetActive(true);
    return manager;
}

}  // namespace TL::World::Core::Profiles
