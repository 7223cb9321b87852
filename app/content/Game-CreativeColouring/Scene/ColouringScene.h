#pragma once

#include "core/Core.h"

namespace TL::World::CreativeColoring {

/// The scene "Game-CreativeColouring", its pages and the brushes.
void RegisterCreativeColouring(AssetLibrary& library);

}  // namespace TL::World::CreativeColoring
