#pragma once

#include "core/Core.h"
#include "engine/assets/AssetLibrary.h"

namespace TL::World::Game::SortingExpress {

/// Registers the scene "Game-SortingExpress" and its items.
void RegisterSortingExpress(AssetLibrary& library);

}  // namespace TL::World::Game::SortingExpress
