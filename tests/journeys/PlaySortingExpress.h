#pragma once

#include <string>
#include <vector>

#include "app/content/Game-SortingExpress/Interaction/Carriage.h"
#include "tools/drive/driver/Driver.h"

namespace Testing {

/// Plays sorting express by dragging, from wherever the game has got to until its scene has been left.
void PlaySortingExpress(TL::Drive::Driver& driver);

namespace Sorting {

using TL::World::Game::SortingExpress::Carriage;
using TL::World::Game::SortingExpress::DraggableItem;

inline const std::string SceneName = "Game-SortingExpress";

/// The items that are not yet on the train.
std::vector<DraggableItem*> ItemsOnPlatform();
/// The carriage that is painted as the item is. Throws `DriveError` when there is none.
Carriage& CarriageFor(const DraggableItem& item);

/// Targets for the driver.
std::string TargetOf(const DraggableItem& item);
std::string TargetOf(const Carriage& carriage, Engine::Vec2 offset = {0, 0});

/// Waits for the round, and drags every item that is left into its carriage.
void SortRound(TL::Drive::Driver& driver);

}  // namespace Sorting
}  // namespace Testing
