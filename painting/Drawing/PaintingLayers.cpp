/*
 * Sets up a canvas's two layers: the outline as a sprite, the paint as a plane mesh that shows a
 * render texture. Each Init reuses the components that its object already has, and fetches them
 * before SetSortingOrder needs them. The drawing layer's Init ends in UpdateSize, which can also
 * be called later to resize the layer.
 */
#include "painting/Drawing/PaintingLayers.h"

#include "painting/Utils/PaintingMeshUtil.h"
#include "painting/Utils/PaintingTextureUtil.h"

namespace Kelvara::Games::Painting {

using namespace Utils;

void PaintingLayerOutline::Init(const PaintingPageCanvas& config, const std::shared_ptr<Material>& material,
                                int sortingOrder) {
    _spriteRenderer = GetObject().GetOrAdd<SpriteRenderer>();
    _spriteRenderer->_sprite = config._outlineSprite;
    _spriteRenderer->_material = material ? material->Copy() : nullptr;
    SetSortingOrder(sortingOrder);
    GetObject()._scale = config._scaleOutline ? config._outlineScale : Vec2(1, 1);
    GetObject()._position = {0, 0, 0};
}

void PaintingLayerDrawing::Init(Vec2 meshSize, Vec2i rtSize, Color defaultBGColor, std::shared_ptr<Material> material,
                                int sortingOrder) {
    _material = material ? std::move(material) : std::make_shared<Material>();
    _sortingGroup = GetObject().GetOrAdd<SortingGroup>();
    SetSortingOrder(sortingOrder);
    _meshRenderer = GetObject().GetOrAdd<MeshRenderer>();
    _meshRenderer->_material = _material->Copy();
    UpdateSize(meshSize, rtSize, defaultBGColor);
}

void PaintingLayerDrawing::UpdateSize(Vec2 meshSize, Vec2i rtSize, Color defaultBGColor) {
    // This material is put on the renderer by Init, which must therefore have run before any
    // resize.
    Material& material = *_meshRenderer->_material;
    const auto before = _renderTexture;
    _renderTexture = before ? PaintingTextureUtil::UpdateRenderTextureSize(before, rtSize)
                            : PaintingTextureUtil::SetupRenderTextureOnMaterial(material, rtSize);
    // A page is seldom shown at its own size, and point filtering would make the paint's edges ragged.
    _renderTexture->_filter = Texture::Filter::Smooth;
    // The helper may hand back the same texture, and clearing that one would wipe the paint
    // already on it.
    if (_renderTexture != before) _renderTexture->Clear(defaultBGColor);
    // Set on each call, because after a replacement the material would otherwise still refer to
    // the old texture.
    material.SetTexture("_MainTex", _renderTexture);

    _meshRenderer->_mesh = PaintingMeshUtil::CreatePlaneMesh(meshSize);
    GetObject()._position = {0, 0, 0};
    GetObject()._scale = {1, 1};
}

}  // namespace Kelvara::Games::Painting
