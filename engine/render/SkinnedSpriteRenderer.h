#pragma once

#include <optional>

#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a sprite where the bones of its skin put it. A sprite whose skin is missing or incomplete is drawn plainly.
class SkinnedSpriteRenderer final : public SpriteRenderer {
public:
    /// The objects that stand for the skin's bones, in the same order.
    std::vector<Ref<Object>> _bones;

    using Corners = std::array<Vec2, SpriteSkin::VertexCount>;
    /// The sprite's vertices in the world; nothing when it is not skinned to these bones.
    std::optional<Corners> SkinnedCorners() const;

    void Draw(DrawList& list, const Matrix& world) override;
};

}  // namespace Engine
