#pragma once

#include <memory>
#include <vector>

#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting::Utils {

/// The copies of brush materials that swatches share, one for each pair of material and texture:
/// `App().Shared<PaintingMaterialCache>()`. When it is full, the pair that was added first goes.
class PaintingMaterialCache final {
public:
    static constexpr std::size_t materialCacheSize = 5;

    std::shared_ptr<Material> GetMaterial(const Tools::PaintingBrushContext& context, const Material& material,
                                          const std::shared_ptr<Texture>& texture = nullptr) {
        return GetCachedMaterial(context, material, texture);
    }
    std::shared_ptr<Material> GetMaterial(const Tools::PaintingBrushContext& context, const Material& normalMaterial,
                                          const Material* regionMaterial) {
        return GetCachedMaterial(context, regionMaterial ? *regionMaterial : normalMaterial, nullptr);
    }

    /// The copy has `texture` as its "_RegionTex", where the line began as its "_OriginX" and "_OriginY", and the
    /// line's offset on its "_ClippingMask".
    std::shared_ptr<Material> GetCachedMaterial(const Tools::PaintingBrushContext& context,
                                                const Material& parentMaterial,
                                                const std::shared_ptr<Texture>& texture);

private:
    struct Entry {
        InstanceId parent;
        InstanceId texture;
        std::shared_ptr<Material> copy;
    };
    /// Oldest first.
    std::vector<Entry> materialCache;
};

}  // namespace Kelvara::Games::Painting::Utils
