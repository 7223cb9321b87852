#pragma once

#include <memory>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Where a renderer puts its triangles. The list applies the renderer's colour, material and mask and the alpha of
/// the canvas groups above it, and joins what it can into one draw.
class DrawList {
public:
    /// `transform` takes the vertices into the world. A null texture is plain white, or the material's own.
    virtual void AddTriangles(std::span<const Vertex> vertices, const Matrix& transform, const Texture* texture) = 0;

    void AddQuad(const Rect& quad, const Matrix& transform, const Texture* texture, Color color = {},
                 const Rect& uv = {{0, 0}, {1, 1}});
    /// Stretches the sprite's bounds over `area`. Nine-slice margins keep their size, times `borderScale`.
    void AddSprite(const Sprite& sprite, const Rect& area, const Matrix& transform, float borderScale = 1);
    /// The same for a sprite that shows nothing outside the circle (or ellipse) inscribed in its bounds, as a polygon
    /// around that circle: its empty corners are not drawn, and as it turns it keeps to nearly the same box.
    void AddRoundSprite(const Sprite& sprite, const Rect& area, const Matrix& transform);

protected:
    ~DrawList() = default;
};

/// Limits renderers to a shape, with a smooth edge. While it is disabled they are drawn whole.
class SpriteMask final : public Component {
public:
    /// Its alpha is the shape: stretched over the object's rectangle, or at its own size when the object has none.
    /// Without a sprite the shape is the rectangle.
    SpritePtr _sprite;
    /// Masks every renderer below this object that names no mask of its own, and clips their raycasts to the rectangle.
    bool _masksChildren = true;
};

/// Base of all that is drawn. Renderers are sorted by sorting order, then far to near, then in hierarchy order.
class Renderer : public Component {
public:
    Color _color;
    int _sortingOrder = 0;
    /// Null draws plainly.
    std::shared_ptr<Material> _material;
    Ref<SpriteMask> _mask;
    /// Shows what lies outside the mask instead.
    bool _outsideMask = false;

    /// `world` is the object's world matrix.
    virtual void Draw(DrawList& list, const Matrix& world) = 0;
};

/// Sorts the renderers below it among themselves, and then as one thing among the rest.
class SortingGroup : public Component {
public:
    int _sortingOrder = 0;
};

class SpriteRenderer : public Renderer {
public:
    SpritePtr _sprite;
    bool _flipX = false;
    /// When set, the sprite is stretched to this size, keeping its nine-slice margins and its pivot's share.
    std::optional<Vec2> _size;
    /// The picture shows nothing outside the circle inscribed in its bounds, and has no nine-slice margins. It is drawn
    /// as a polygon around the circle, which for a picture that turns is much less than the box around its corners.
    bool _isRound = false;

    /// The size it is drawn at, before the object's scale.
    Vec2 Size() const;
    Rect WorldBounds() const;
    void Draw(DrawList& list, const Matrix& world) override;
};

class MeshRenderer final : public Renderer {
public:
    Mesh _mesh;

    void Draw(DrawList& list, const Matrix& world) override;
};

/// A child of `parent` that shows the sprite at `address`.
SpriteRenderer& AddSprite(Object& parent, std::string name, const std::string& address, Vec2 position = {0, 0},
                          int sortingOrder = 0);

}  // namespace Engine
