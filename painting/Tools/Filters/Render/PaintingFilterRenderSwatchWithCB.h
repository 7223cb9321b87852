#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

namespace Kelvara::Games::Painting::Tools::Filters {

/// Records the draws, newest first: final swatches into the canvas, and previews onto the screen if the painting root
/// has a screen camera.
class PaintingFilterRenderSwatchWithCB final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters
