#pragma once

#include "app/content/Pathway/States/StateIntroBase.h"
#include "app/core/Data/Rewards/RewardData.h"
#include "core/SceneLoadManager/GameEvent_SceneLoad.h"

namespace TL::World::Pathway {

/// The entry from a game, which opens the reward popover when a reward is pending.
class StateReturnFromActivity final : public StateIntroBase {
public:
    RewardData* _rewardData = nullptr;
    GameEvent_SceneLoad* _eventSceneLoad = nullptr;
    GameEvent_AssetReference* _eventSceneUnload = nullptr;
    GameEvent_Void* _eventClearPendingReward = nullptr;
    /// What the prop flies to.
    Ref<Object> _rewardDoor;
    AssetReference _rewardSceneAssetReference;

    void UE_SceneTransitionComplete() override;
    /// The reward stays pending until now, so that a request that is dropped or fails loses nothing.
    void UE_RewardOpened();
    void UE_RewardStore();
    void UE_RewardComplete();

protected:
    void OnEnable() override;

private:
    void LoadRewardScene();

    bool _isAwaitingPopover = false;
};

}  // namespace TL::World::Pathway
