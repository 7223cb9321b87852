/*
 * Places a sprite's four corners by its weighted bones and draws them as two triangles.
 * `SkinnedCorners` gives all four corners or none, and on none `Draw` leaves the sprite to the
 * plain renderer.
 */
#include "engine/render/SkinnedSpriteRenderer.h"

namespace Engine {

namespace {

constexpr SkinnedSpriteRenderer::Corners CornerShares{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr std::array<std::size_t, 6> TriangleCorners{0, 1, 2, 0, 2, 3};

}  // namespace

std::optional<SkinnedSpriteRenderer::Corners> SkinnedSpriteRenderer::SkinnedCorners() const {
    if (!_sprite || _sprite->_skin.blendWeights.size() != SpriteSkin::VertexCount) return std::nullopt;
    const SpriteSkin& skin = _sprite->_skin;

    Corners corners{};
    for (std::size_t vertex = 0; vertex < corners.size(); ++vertex) {
        const Vec2 point = _sprite->_quad.At(CornerShares[vertex]);
        const BlendWeight& blend = skin.blendWeights[vertex];
        for (std::size_t i = 0; i < blend.bones.size(); ++i) {
            // A slot without weight may hold any bone index, so it is passed over before the index
            // is checked.
            if (blend.weights[i] == 0) continue;
            const std::size_t bone = blend.bones[i];
            if (bone >= skin.bindPoses.size() || bone >= _bones.size() || !_bones[bone]) return std::nullopt;
            // Weights of 0.75 at (4, 0) and 0.25 at (0, 4) give (3, 1). They must add up to 1, or
            // the corner shifts relative to the world's origin.
            corners[vertex] += _bones[bone]->ToWorld(TransformPoint(skin.bindPoses[bone], point)) * blend.weights[i];
        }
    }
    return corners;
}

void SkinnedSpriteRenderer::Draw(DrawList& list, const Matrix& world) {
    if (!_sprite || !_sprite->_texture) return;
    const auto corners = SkinnedCorners();
    if (!corners) {
        SpriteRenderer::Draw(list, world);
        return;
    }

    std::array<Vertex, TriangleCorners.size()> vertices;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        vertices[i] = {.position = (*corners)[TriangleCorners[i]],
                       .uv = _sprite->_uv.At(CornerShares[TriangleCorners[i]])};
    }
    // The corners are in the world already, so `world` must not be applied again.
    list.AddTriangles(vertices, Matrix(1), _sprite->_texture.get());
}

}  // namespace Engine
