#pragma once

#include <memory>

#include "engine/render/Material.h"
#include "painting/Painting.h"

// Sizes are rounded up to whole pixels.
namespace Kelvara::Games::Painting::Utils::PaintingTextureUtil {

/// With point filtering.
std::shared_ptr<RenderTexture> CreateRenderTexture(Vec2 size);
/// `renderTexture` itself when it has that size already, else a new one.
std::shared_ptr<RenderTexture> UpdateRenderTextureSize(std::shared_ptr<RenderTexture> renderTexture, Vec2 size);
/// A new render texture, made the material's main texture.
std::shared_ptr<RenderTexture> SetupRenderTextureOnMaterial(Material& mat, Vec2 size);

}  // namespace Kelvara::Games::Painting::Utils::PaintingTextureUtil
