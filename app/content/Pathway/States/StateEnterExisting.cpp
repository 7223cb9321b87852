#include "app/content/Pathway/States/StateEnterExisting.h"

namespace TL::World::Pathway {

void StateEnterExisting::OnEnable() {
    Log::Info("[StateEnterExisting] Enter");
    RaiseSceneLoadedEvent();
    _help->Setup(true);
    if (_pathwayData->CameBackFromLaterPathway()) SetCharacterPosition(_pathwayData->characterSpawnPosition);
}

void StateEnterExisting::DoStart() {
    // Red is unlocked from the start, so a greeting that was cut short is not repeated there, and the pathway would
    // stay grey for good.
    const ProfileProgressRewards reward = RewardForMeeting(_activityData->characterType());
    if (!_profileData->HasUnlocked(reward)) _eventProgressReward->Raise(reward);
    StateIntroBase::DoStart();
}

}  // namespace TL::World::Pathway
