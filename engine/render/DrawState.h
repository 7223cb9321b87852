#pragma once

#include "engine/render/MaskShape.h"

namespace Engine {

/// All that triangles must share to go out in one draw.
struct DrawState {
    /// Null draws plainly.
    const Material* material = nullptr;
    /// Stands in for the material's "_MainTex".
    const Texture* texture = nullptr;
    /// Which of the texture's mipmaps a plain draw reads.
    int mipmap = 0;
    /// No vertex has any transparency.
    bool isFullStrength = false;
    const MaskShape* mask = nullptr;
    bool outsideMask = false;
    /// Nothing is drawn outside this box of the world.
    bool isClipped = false;
    Vec2 clipMin{0, 0};
    Vec2 clipMax{0, 0};

    bool operator==(const DrawState&) const = default;
};

}  // namespace Engine
