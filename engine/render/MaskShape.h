#pragma once

#include <array>

#include "engine/render/Renderer.h"

namespace Engine {

/// A `SpriteMask` as it lies in the world at this moment.
struct MaskShape {
    MaskShape(const SpriteMask& mask, const Matrix& world);

    /// Null is the plain rectangle.
    const Texture* texture = nullptr;
    /// Takes the unit square to where the texture lies in the world.
    Matrix toWorld;
    /// Where the middle of a nine-slice begins and ends in that square, and how fast the texture runs before, in and
    /// after it.
    std::array<Vec2, 2> middle{Vec2(0), Vec2(1)};
    std::array<Vec2, 3> rates{Vec2(0), Vec2(1), Vec2(0)};
    /// Where the square's corner lies in the texture, which may hold other pictures too.
    Vec2 origin{0, 0};
    /// The axis-aligned box around it in the world.
    Rect box;
    /// The shape is that very box.
    bool isBox = false;
    /// Scaled to nothing.
    bool isEmpty = false;
};

}  // namespace Engine
