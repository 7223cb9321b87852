#pragma once

#include "core/Core.h"

namespace TL::World::ArchiveMenu {

// The screen, in canvas pixels from its centre: a tile stands on a cabinet, whose open shelf holds the row.
constexpr Vec2 TilePosition{0, 142};
constexpr Vec2 TileSize{1016, 740};
constexpr Vec2 RowPosition{0, -368};
constexpr Vec2 RowSize{1320, 232};

/// The scene's camera, and the reading room around the tile and the row.
void AddRoom(Scene& scene);

}  // namespace TL::World::ArchiveMenu
