#pragma once

#include "core/GameEvents/GameEvents.h"

namespace TL::World::RewardPopover {

constexpr const char* SceneAddress = "RewardPopover";
/// Of the popover's canvas.
constexpr int SortingOrder = 1100;
/// Where the prop flies to, from the middle of the screen.
constexpr Vec2 DoorPosition{540, -240};

/// From the popover to the scene below it, in the order they come: `App().Shared<RewardChannels>()`.
struct RewardChannels {
    /// The reward is about to be unlocked.
    GameEvent_Void popoverOpened;
    // These three are left out when there is no prop to show.
    GameEvent_Void presentOpened;
    GameEvent_Void rewardStore;
    GameEvent_Void popoverHiding;
    /// The popover can be unloaded.
    GameEvent_Void rewardComplete;
};

void RegisterRewardPopover(AssetLibrary& library);

}  // namespace TL::World::RewardPopover
