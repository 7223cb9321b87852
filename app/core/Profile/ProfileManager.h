/*
 * Declares the component that stands between the scenes' requests and the saved profile. The
 * `E_Do` methods are the handlers for incoming requests, and the private `Raise` methods pass the
 * results on through the event pointers. `AddProfileManager` is the way to create one, since it
 * fills in the pointers before the component is enabled.
 */
#pragma once

#include <string>

#include "app/core/Profile/Events/ProfileEvents.h"
#include "app/core/Profile/ProfileData.h"

namespace TL::World::Core::Profiles {

/// Saves what the scenes report, and announces it. It announces a value that was already saved, too.
class ProfileManager final : public Component {
public:
    // Neither the profile nor the channels below belong to the manager: they are shared objects of
    // the app. All must be set before the object is activated, as they are used without a null
    // check.
    ProfileData* _profile = nullptr;
    GameEvent_Void* _eventOnProfileUpdated = nullptr;
    GameEvent_Vector3* _eventOnCharacterPosition = nullptr;
    GameEvent_String* _eventOnCompleteActivity = nullptr;
    GameEvent_CharacterType* _eventOnPathwayVisited = nullptr;
    GameEvent_CharacterType* _eventOnPathwayUnlocked = nullptr;
    GameEvent_ProgressReward* _eventOnProgressReward = nullptr;

    void E_DoCharacterPositionUpdate(Vec3 position);
    void E_DoActivityCompleted(const std::string& activityID);
    void E_DoPathwayVisited(CharacterType pathway);
    void E_DoPathwayUnlocked(CharacterType pathway);
    void E_DoProgressReward(ProfileProgressRewards reward);
    // These three save without raising any event.
    void E_DoCurrentPathway(CharacterType pathway);
    void E_DoRewardRelease();
    void E_DoClearPendingReward();
    void E_DoSaveColouredItem(const ProfileColourMixingItemData& item);

protected:
    void OnEnable() override;

private:
    void RaiseProfileUpdated() { _eventOnProfileUpdated->Raise(); }
    void RaiseCharacterPositionUpdate(Vec3 position) { _eventOnCharacterPosition->Raise(position); }
    void RaiseActivityCompleted(const std::string& activityID) { _eventOnCompleteActivity->Raise(activityID); }
    void RaisePathwayVisited(CharacterType pathway) { _eventOnPathwayVisited->Raise(pathway); }
    void RaisePathwayUnlocked(CharacterType pathway) { _eventOnPathwayUnlocked->Raise(pathway); }
    void RaiseProgressReward(ProfileProgressRewards reward) { _eventOnProgressReward->Raise(reward); }
};

/// A child of `parent` with the manager, wired to the shared profile and `ProfileChannels`.
ProfileManager& AddProfileManager(Object& parent);

}  // namespace TL::World::Core::Profiles
