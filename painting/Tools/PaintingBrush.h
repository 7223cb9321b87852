#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "painting/Tools/Filters/IPaintingFilter.h"

namespace Kelvara::Games::Painting::Tools {

/// A chain of filters that turns a line's input points into swatches. `assets/brushes/NAME.json` is "brushes/NAME".
class PaintingBrush final : public DataAsset {
public:
    std::string name;
    /// Owns every node; the links between them are plain pointers.
    std::vector<std::unique_ptr<Filters::IPaintingFilter>> Filters;
    Filters::IPaintingFilter* StartFilter = nullptr;
    /// No swatch is drawn smaller.
    Vec2 MinSize{1, 1};
    /// The size of every input point.
    Vec2 BaseSize{100, 100};
    /// The "_MainTex" that the brush's materials start with.
    std::shared_ptr<Texture> BrushTexture;
};

}  // namespace Kelvara::Games::Painting::Tools
