#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace Art {

using Engine::Vec2;
using Engine::Vec2i;

/// Every OpenGL ES 3.0 device in use takes textures of this size.
constexpr int LargestSide = 4096;

/// An SVG file, and what its root and its layers say. Throws `std::runtime_error` when that makes no sense.
class Drawing final {
public:
    explicit Drawing(std::string svg);

    /// In pixels of the raster.
    Vec2i _rasterSize{0, 0};
    float _pixelsPerUnit = 100;
    /// In units.
    Vec2 _borderBottomLeft{0, 0};
    Vec2 _borderTopRight{0, 0};
    std::vector<std::string> _layers;
    /// A smaller copy of the whole to make as well, for where the drawing is only ever shown small.
    std::optional<Vec2i> _smallSize;

    /// A point of the raster, counted from its top left corner, in units from the pivot.
    Vec2 ToUnits(Vec2 rasterPoint) const;
    /// One layer as a PNG or, with no name, the whole, at `size` or else at the raster's. It works in files named after
    /// `scratch`, and removes them.
    std::string Rasterise(const std::string& layer, const std::string& rasteriser, const std::string& scratch,
                          std::optional<Vec2i> size = {}) const;

private:
    void FindLayers();

    std::string _svg;
    Vec2 _viewOrigin{0, 0};
    Vec2 _viewSize{0, 0};
};

}  // namespace Art
