#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "engine/render/SliceGrid.h"

namespace Engine {

namespace {

/// Where the sprite's bounds lie in the renderer's own space.
Rect AreaOf(const SpriteRenderer& renderer) {
    const Rect& bounds = renderer._sprite->_bounds;
    if (!renderer._size) return bounds;
    const Vec2 stretch = *renderer._size / bounds.Size();
    return {bounds.min * stretch, bounds.max * stretch};
}

/// Two triangles that fill the quad.
std::array<Vertex, 6> QuadVertices(const Rect& quad, const Rect& uv, Color color) {
    const auto corner = [&](Vec2 position, Vec2 point) { return Vertex{position, point, point, point, color}; };
    const Vertex bottomLeft = corner(quad.min, uv.min);
    const Vertex bottomRight = corner({quad.max.x, quad.min.y}, {uv.max.x, uv.min.y});
    const Vertex topRight = corner(quad.max, uv.max);
    const Vertex topLeft = corner({quad.min.x, quad.max.y}, {uv.min.x, uv.max.y});
    return {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft};
}

/// The corners of the polygon that a round sprite is drawn as, around its circle. With this many, the polygon reaches
/// half a percent beyond the circle, so that its box barely changes as it turns.
constexpr int RoundCorners = 32;

/// A convex polygon of few corners, kept on the stack.
struct Polygon {
    /// Each cut by a line adds at most one corner.
    std::array<Vec2, RoundCorners + 4> corners;
    std::size_t count = 0;

    void Add(Vec2 point) { corners[count++] = point; }
    /// Leaves the part on one side of `x = edge` (or `y = edge`): below it or above it.
    void Cut(int axis, float edge, bool keepsBelow) {
        const Polygon whole = *this;
        const auto isIn = [&](Vec2 point) { return keepsBelow ? point[axis] <= edge : point[axis] >= edge; };
        count = 0;
        for (std::size_t i = 0; i < whole.count; ++i) {
            const Vec2 from = whole.corners[i], to = whole.corners[(i + 1) % whole.count];
            if (isIn(from)) Add(from);
            if (isIn(from) == isIn(to)) continue;
            Vec2 crossing = glm::mix(from, to, (edge - from[axis]) / (to[axis] - from[axis]));
            crossing[axis] = edge;
            Add(crossing);
        }
    }
};

Matrix Flipped(Matrix matrix, bool flipX) {
    if (flipX) matrix[0] = -matrix[0];
    return matrix;
}

}  // namespace

void DrawList::AddQuad(const Rect& quad, const Matrix& transform, const Texture* texture, Color color, const Rect& uv) {
    AddTriangles(QuadVertices(quad, uv, color), transform, texture);
}

void DrawList::AddSprite(const Sprite& sprite, const Rect& area, const Matrix& transform, float borderScale) {
    const SliceGrid grid(sprite, area, borderScale);
    const auto slice = [](const std::array<Vec2, 4>& lines, int column, int row) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
    };
    // The slices go together, so that they are shown at one mipmap and in one draw.
    std::array<Vertex, 9 * 6> vertices;
    std::size_t count = 0;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect quad = slice(grid.positions, column, row);
            if (quad.min.x == quad.max.x || quad.min.y == quad.max.y) continue;
            std::ranges::copy(QuadVertices(quad, slice(grid.uvs, column, row), {}), vertices.begin() + count);
            count += 6;
        }
    }
    AddTriangles(std::span(vertices).first(count), transform, sprite._texture.get());
}

void DrawList::AddRoundSprite(const Sprite& sprite, const Rect& area, const Matrix& transform) {
    const Rect &bounds = sprite._bounds, &quad = sprite._quad;
    if (!(quad.Size().x > 0 && quad.Size().y > 0)) return;
    // Around the circle, and within the quad, beyond which nothing is drawn either way.
    const Vec2 reach = bounds.Size() / 2.f / std::cos(std::numbers::pi_v<float> / RoundCorners);
    Polygon polygon;
    for (int i = 0; i < RoundCorners; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * float(i) / RoundCorners;
        polygon.Add(bounds.Centre() + reach * Vec2(std::cos(angle), std::sin(angle)));
    }
    for (const int axis : {0, 1}) {
        polygon.Cut(axis, quad.min[axis], false);
        polygon.Cut(axis, quad.max[axis], true);
    }
    if (polygon.count < 3) return;

    const Vec2 stretch = area.Size() / bounds.Size();
    const auto corner = [&](std::size_t i) {
        const Vec2 point = polygon.corners[i], uv = sprite._uv.At((point - quad.min) / quad.Size());
        return Vertex{area.min + (point - bounds.min) * stretch, uv, uv, uv, {}};
    };
    // A fan from the first corner.
    std::array<Vertex, (RoundCorners + 2) * 3> vertices;
    std::size_t count = 0;
    for (std::size_t i = 1; i + 1 < polygon.count; ++i) {
        for (const std::size_t at : {std::size_t(0), i, i + 1}) vertices[count++] = corner(at);
    }
    AddTriangles(std::span(vertices).first(count), transform, sprite._texture.get());
}

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->_bounds.Size() : Vec2(0));
}

Rect SpriteRenderer::WorldBounds() const {
    return (_sprite ? AreaOf(*this) : Rect()).Transformed(Flipped(GetObject().WorldMatrix(), _flipX));
}

void SpriteRenderer::Draw(DrawList& list, const Matrix& world) {
    if (!_sprite) return;
    if (_isRound) return list.AddRoundSprite(*_sprite, AreaOf(*this), Flipped(world, _flipX));
    list.AddSprite(*_sprite, AreaOf(*this), Flipped(world, _flipX));
}

void MeshRenderer::Draw(DrawList& list, const Matrix& world) {
    list.AddTriangles(_mesh.vertices, world, nullptr);
}

SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& address, Vec2 position,
                          int sortingOrder) {
    auto& renderer = parent.Create(std::move(name), position).Add<SpriteRenderer>();
    renderer._sprite = LoadSprite(address);
    renderer._sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace Engine
