#pragma once

#include "core/Core.h"

namespace TL::World::Game::ColourMixing {

/// Registers the scene "Game-ColourMixing" and its items.
void RegisterColourMixing(AssetLibrary& library);

}  // namespace TL::World::Game::ColourMixing
