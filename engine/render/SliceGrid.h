#pragma once

#include <array>

#include "engine/render/Sprite.h"

namespace Engine {

/// Where a sprite's texture lies when the sprite's bounds are stretched over an area: four lines each way, between
/// which are the nine slices. A slice may be empty; without margins, all but the middle one are.
struct SliceGrid {
    SliceGrid(const Sprite& sprite, const Rect& area, float borderScale);

    std::array<Vec2, 4> positions;
    std::array<Vec2, 4> uvs;
};

}  // namespace Engine
