#pragma once

#include "app/content/Pathway/Events/GameEventPathwayItem.h"

namespace TL::World::Pathway {

/// The channels within a hub: `App().Shared<PathwayChannels>()`.
struct PathwayChannels {
    GameEvent_Vector3 groundTapped;
    GameEventPathwayItem placeTapped;
    GameEvent_Void headTowardsTarget;
    GameEvent_Void targetReached;

    // These make the manager change state.
    GameEvent_Void setupComplete;
    GameEvent_Void userControl;
    GameEvent_Void loadGame;
    GameEvent_Void loadHubScene;
    GameEvent_Void loadVideo;
};

}  // namespace TL::World::Pathway
