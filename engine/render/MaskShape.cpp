/*
 * Works out a mask's place in the world and, for a sprite, how its nine-slice maps the unit square
 * to the texture.
 */
#include "engine/render/MaskShape.h"

#include "engine/render/SliceGrid.h"

namespace Engine {

MaskShape::MaskShape(const SpriteMask& mask, const Matrix& world) {
    Rect area = mask.GetObject().LocalRect();
    if (const Sprite* sprite = mask._sprite.get()) {
        // An object without a size of its own takes the sprite's bounds.
        const bool hasRectangle = area.Size() != Vec2(0);
        const SliceGrid grid(*sprite, hasRectangle ? area : sprite->_bounds, hasRectangle ? sprite->_pixelsPerUnit : 1);
        texture = sprite->_texture.get();
        origin = grid.uvs.front();
        area = {grid.positions.front(), grid.positions.back()};
        const Vec2 size = glm::max(area.Size(), 1e-6f);
        middle = {(grid.positions[1] - area.min) / size, (grid.positions[2] - area.min) / size};
        for (std::size_t i = 0; i < rates.size(); ++i) {
            // A slice 10 wide in an area of 100, spanning 0.1 of the texture, gets a rate of 0.1 *
            // 100 / 10 = 1.
            rates[i] =
                (grid.uvs[i + 1] - grid.uvs[i]) * size / glm::max(grid.positions[i + 1] - grid.positions[i], 1e-6f);
        }
    }
    toWorld = world * MakeTransform(area.min, 0, glm::max(area.Size(), 0.f));
    box = area.Transformed(world);
    isBox = !texture && world[0].y == 0 && world[1].x == 0;
    isEmpty = std::abs(glm::determinant(toWorld)) < 1e-10f;
}

}  // namespace Engine
