/*
 * Unlocks a reward, loads its prop and moves the popover to `Start`, or to `Destroy` when any step
 * yields nothing. State changes pass through SetState, which keeps `_state` and `_stateID` in step
 * for NextState.
 */
#include "app/content/RewardPopover/RewardPopoverData.h"

#include "engine/assets/AssetLibrary.h"

namespace TL::World::RewardPopover {

void RewardPopoverData::Load() {
    enableTap = false;
    // Entered before the unlock, so that listeners to this state can act first.
    SetState(RewardPopoverStates::Load);
    LoadReward();
}

void RewardPopoverData::SetState(RewardPopoverStates state) {
    _state = state;
    // NextState counts from this number: `One` is 2, so the next is 3, `Two`.
    _stateID = static_cast<int>(state);
    Event_ChangeState.Raise(state);
}

void RewardPopoverData::LoadReward() {
    // Gives up the previous handle before a new one takes its place.
    DestroyReward();
    const RewardDataItem* item = _rewardData->UnlockReward();
    if (!item || !item->assetReference().IsValid()) return SetState(RewardPopoverStates::Destroy);

    _rewardLoadHandle = App().Assets().Load(item->assetReference().Address());
    if (!_rewardLoadHandle.IsValid()) {
        Log::Info("[RewardPopoverData] Reward Load Handle is not valid!");
        return SetState(RewardPopoverStates::Destroy);
    }
    _rewardLoadHandle.OnCompleted({*this, &RewardPopoverData::HandleRewardLoaded});
}

void RewardPopoverData::HandleRewardLoaded(const LoadHandle& load) {
    _reward = load.Result<CharacterPropData>();
    if (!_reward) {
        Log::Info("[RewardPopoverData] An Error has occured while trying to load Reward");
        return SetState(RewardPopoverStates::Destroy);
    }
    // Listeners learn of the prop before `Start` is entered.
    Event_RewardLoaded.Raise();
    SetState(RewardPopoverStates::Start);
}

void RewardPopoverData::DestroyReward() {
    _rewardLoadHandle.Release();
    _reward.reset();
}

}  // namespace TL::World::RewardPopover
