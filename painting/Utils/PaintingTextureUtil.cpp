/*
 * Creates render textures sized in whole pixels, and keeps an existing one while its size still
 * fits.
 */
#include "painting/Utils/PaintingTextureUtil.h"

namespace Kelvara::Games::Painting::Utils::PaintingTextureUtil {

std::shared_ptr<RenderTexture> CreateRenderTexture(Vec2 size) {
    auto texture = std::make_shared<RenderTexture>(Vec2i(glm::ceil(size)));
    texture->_filter = Texture::Filter::Point;
    return texture;
}

std::shared_ptr<RenderTexture> UpdateRenderTextureSize(std::shared_ptr<RenderTexture> renderTexture, Vec2 size) {
    // The wanted size is rounded as in CreateRenderTexture, so 100.2 matches a texture 101 wide.
    // Without the rounding, a fractional size would make a new texture on each call.
    return renderTexture->Size() == Vec2i(glm::ceil(size)) ? std::move(renderTexture) : CreateRenderTexture(size);
}

std::shared_ptr<RenderTexture> SetupRenderTextureOnMaterial(Material& mat, Vec2 size) {
    auto texture = CreateRenderTexture(size);
    mat.SetTexture("_MainTex", texture);
    return texture;
}

}  // namespace Kelvara::Games::Painting::Utils::PaintingTextureUtil
