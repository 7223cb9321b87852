#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>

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

Vec2 SpriteRenderer::Size() const {
    return _size.value_or(_sprite ? _sprite->_bounds.Size() : Vec2(0));
}

Rect SpriteRenderer::WorldBounds() const {
    return (_sprite ? AreaOf(*this) : Rect()).Transformed(Flipped(GetObject().WorldMatrix(), _flipX));
}

void SpriteRenderer::Draw(DrawList& list, const Matrix& world) {
    if (_sprite) list.AddSprite(*_sprite, AreaOf(*this), Flipped(world, _flipX));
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
