#pragma once

#include "app/content/Game-SortingExpress/Data/SE_GameData.h"
#include "app/core/Utils/SharedValues.h"
#include "core/GameEvents/GameEvents.h"

namespace TL::World::Game::SortingExpress {

/// What the scene and its item templates share: `App().Shared<SortingExpressAssets>()`.
struct SortingExpressAssets {
    SE_GameData gameData;

    BoolSO interactionEnabled;
    BoolSO isDragging;
    BoolSO itemOverCorrectCarriage;
    BoolSO firstTimePlaying;
    /// The platform layout last used, which carries over from one visit to the next.
    IntSO currentItemPositionOption;

    GameEvent_Void itemDropped;
    GameEvent_Void putItemInCarriage;
    GameEvent_Void putItemBack;
    GameEvent_Void destroyItems;
    GameEvent_Void trainAnimationFinished;
};

}  // namespace TL::World::Game::SortingExpress
