/*
 * Maps the edges of a sprite's texture, and the two border lines between them, to positions in an
 * area and to texture coordinates, with the margins kept at `borderScale` while the middle
 * stretches.
 */
#include "engine/render/SliceGrid.h"

namespace Engine {

SliceGrid::SliceGrid(const Sprite& sprite, const Rect& area, float borderScale) {
    const Rect& quad = sprite._quad;
    const Rect middle{sprite._bounds.min + sprite._borderBottomLeft, sprite._bounds.max - sprite._borderTopRight};

    // Margins that do not fit shrink alike both ways, so that round corners stay round.
    const Vec2 margins = sprite._borderBottomLeft + sprite._borderTopRight;
    for (const int axis : {0, 1}) {
        // Margins of 2 + 2 in an area 3 wide bring a scale of 1 down to 0.75, for the other axis
        // too.
        if (margins[axis] > 0) borderScale = std::min(borderScale, std::abs(area.Size()[axis]) / margins[axis]);
    }
    const Rect stretched{area.min + sprite._borderBottomLeft * borderScale,
                         area.max - sprite._borderTopRight * borderScale};

    constexpr float tiny = 1e-6f;
    const std::array lines{quad.min, glm::clamp(middle.min, quad.min, quad.max),
                           glm::clamp(middle.max, quad.min, quad.max), quad.max};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Vec2 inMiddle = glm::clamp(lines[i], middle.min, middle.max);
        Vec2 share = (inMiddle - middle.min) / glm::max(middle.Size(), tiny);
        for (const int axis : {0, 1}) {
            // Margins that meet leave a single line to be stretched.
            if (middle.Size()[axis] < tiny) share[axis] = i < 2 ? 0 : 1;
        }
        // With a middle of 2 to 8 stretched to 2 to 18 at a scale of 1, a line at 10 goes to 18 +
        // (10 - 8) = 20.
        positions[i] = glm::mix(stretched.min, stretched.max, share) + (lines[i] - inMiddle) * borderScale;
        uvs[i] = sprite._uv.At((lines[i] - quad.min) / glm::max(quad.Size(), tiny));
    }
}

}  // namespace Engine
