#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

/// How one vertex is shared between up to two bones. The weights add up to 1.
struct BlendWeight {
    std::array<std::size_t, 2> bones{0, 0};
    std::array<float, 2> weights{1, 0};
};

/// What ties a sprite's vertices to a skeleton; see `SkinnedSpriteRenderer`.
struct SpriteSkin {
    /// The corners of the sprite's quad, anticlockwise from the bottom left.
    static constexpr std::size_t VertexCount = 4;

    std::vector<std::string> bones;
    /// For each bone, from the sprite's space into that bone's.
    std::vector<Matrix> bindPoses;
    /// One for each vertex.
    std::vector<BlendWeight> blendWeights;
};

}  // namespace Engine
