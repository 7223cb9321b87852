/*
 * Finds or makes the material copy for a pair of parent and texture, then writes the current
 * line's values onto it. The copies are shared, so a write reaches every swatch that holds the
 * same one.
 */
#include "painting/Utils/PaintingMaterialCache.h"

#include <algorithm>

namespace Kelvara::Games::Painting::Utils {

std::shared_ptr<Material> PaintingMaterialCache::GetCachedMaterial(const Tools::PaintingBrushContext& context,
                                                                   const Material& parentMaterial,
                                                                   const std::shared_ptr<Texture>& texture) {
    // Without a texture the default id stands in, so such requests for one parent share a single
    // entry.
    const InstanceId textureId = texture ? texture->Id() : InstanceId{};
    const auto found = std::ranges::find_if(materialCache, [&](const Entry& entry) {
        return entry.parent == parentMaterial.Id() && entry.texture == textureId;
    });
    const bool isNew = found == materialCache.end();
    auto material = isNew ? parentMaterial.Copy() : found->copy;
    if (isNew) {
        materialCache.push_back({parentMaterial.Id(), textureId, material});
        // The new entry is last, so trimming the front cannot drop it. Swatches that hold the
        // evicted copy keep it alive.
        if (materialCache.size() > materialCacheSize) materialCache.erase(materialCache.begin());
    }

    // A copy can be new in the middle of a line, and without its map it would paint everywhere.
    if (texture && (isNew || context.IsFirstPointInLine || context.IsLastPointInLine)) {
        material->SetTexture("_RegionTex", texture);
        material->SetFloat("_OriginX", context.FirstPointUVPosition.x);
        material->SetFloat("_OriginY", context.FirstPointUVPosition.y);
    }
    const Vec2 offset = context.ClippingMaskOffset;
    // This compares the squared length, so an offset shorter than 0.00001 is not written.
    if (glm::dot(offset, offset) >= 1e-10f && material->HasProperty("_ClippingMask")) {
        material->Slot("_ClippingMask").offset = offset;
    }
    return material;
}

}  // namespace Kelvara::Games::Painting::Utils
