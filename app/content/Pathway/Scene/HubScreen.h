#pragma once

#include "app/content/Pathway/PathwayManager.h"
#include "app/content/Pathway/PathwayVideoPlayer.h"

namespace TL::World::Pathway {

/// The parts of the hub's screen that its states work.
struct HubScreen {
    Object& rewardDoor;
    PathwayVideoPlayer& videoPopover;
};

/// Adds the corner buttons, the navigation strip, the reward door and the video popover. Add them after the state
/// machine: the strip reads what the set-up has written.
HubScreen AddHubScreen(Scene& scene, PathwayManager& manager, CharacterType pathway);

}  // namespace TL::World::Pathway
