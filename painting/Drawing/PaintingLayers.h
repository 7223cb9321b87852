#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "painting/Drawing/PaintingPageConfig.h"

namespace Kelvara::Games::Painting {

/// The layer of a canvas that shows the line art.
class PaintingLayerOutline final : public Component {
public:
    /// `material` is copied; null draws plainly.
    void Init(const PaintingPageCanvas& config, const std::shared_ptr<Material>& material, int sortingOrder);

    const SpritePtr& sprite() const { return _spriteRenderer->_sprite; }
    Vec2 scale() const { return GetObject()._scale; }
    void SetSortingOrder(int order) { _spriteRenderer->_sortingOrder = order; }

private:
    Ref<SpriteRenderer> _spriteRenderer;
};

/// The layer of a canvas that shows the paint.
class PaintingLayerDrawing final : public Component {
public:
    /// `material` is copied; null draws plainly.
    void Init(Vec2 meshSize, Vec2i rtSize, Color defaultBGColor, std::shared_ptr<Material> material, int sortingOrder);
    /// A texture that had to be replaced starts with the background colour.
    void UpdateSize(Vec2 meshSize, Vec2i rtSize, Color defaultBGColor);

    const std::shared_ptr<RenderTexture>& renderTexture() const { return _renderTexture; }
    void SetSortingOrder(int order) { _sortingGroup->_sortingOrder = order; }

private:
    std::shared_ptr<RenderTexture> _renderTexture;
    Ref<SortingGroup> _sortingGroup;
    std::shared_ptr<Material> _material;
    Ref<MeshRenderer> _meshRenderer;
};

}  // namespace Kelvara::Games::Painting
