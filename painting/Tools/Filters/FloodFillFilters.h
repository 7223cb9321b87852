#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

// Both use up the input points and stop the chain until the line ends; then they add one swatch. It is the region
// material that keeps that swatch inside the region.
namespace Kelvara::Games::Painting::Tools::Filters {

/// The swatch covers the whole canvas, in the line's colour.
class PaintingFilterFloodFill final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

/// The swatch lies at the last input point, with a scale of 0 for a later binder to set.
class PaintingFilterFloodFillAnimated final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters
