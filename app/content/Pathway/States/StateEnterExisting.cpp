#include "app/content/Pathway/States/StateEnterExisting.h"

namespace TL::World::Pathway {

void StateEnterExisting::OnEnable() {
    Log::Info("[StateEnterExisting] Enter");
    RaiseSceneLoadedEvent();
    _help->Setup(true);
    if (_pathwayData->CameBackFromLaterPathway()) SetCharacterPosition(_pathwayData->characterSpawnPosition);
}

void StateEnterExisting::DoStart() {
    // A pathway can be unlocked without its greeting: Red is from the start, and a grown-up can unlock them all. It
    // would stay grey for good.
    const ProfileProgressRewards reward = RewardForMeeting(_activityData->characterType());
    if (!_profileData->HasUnlocked(reward)) _eventProgressReward->Raise(reward);
    StateIntroBase::DoStart();
}

}  // namespace TL::World::Pathway
