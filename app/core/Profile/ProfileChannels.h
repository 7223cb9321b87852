#pragma once

#include "app/core/Profile/Events/ProfileEvents.h"

namespace TL {

/// The channels to and from the profile manager: `App().Shared<ProfileChannels>()`.
struct ProfileChannels {
    // Raised by the scenes, to have something saved.
    GameEvent_Vector3 characterPosition;
    GameEvent_String activityCompleted;
    GameEvent_CharacterType pathwayVisited;
    GameEvent_CharacterType pathwayUnlocked;
    GameEvent_ProgressReward progressReward;
    GameEvent_CharacterType currentPathway;
    GameEvent_Void releaseReward;
    GameEvent_Void clearPendingReward;
    GameEvent_ColourMixingItem colouredItem;

    // Raised by the profile manager afterwards.
    GameEvent_Void onProfileUpdated;
    GameEvent_Vector3 onCharacterPosition;
    GameEvent_String onCompleteActivity;
    GameEvent_CharacterType onPathwayVisited;
    GameEvent_CharacterType onPathwayUnlocked;
    GameEvent_ProgressReward onProgressReward;
};

}  // namespace TL
