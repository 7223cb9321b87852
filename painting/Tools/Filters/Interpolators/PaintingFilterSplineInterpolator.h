#pragma once

#include "painting/Tools/Filters/Interpolators/PaintingFilterLinearInterpolator.h"

namespace Kelvara::Games::Painting::Tools::Filters::Interpolators {

/// Puts swatches the spacing apart along a Catmull-Rom curve through the input points. The stretch to the newest point
/// depends on the one to come, so it is a preview until that arrives or the line ends.
class PaintingFilterSplineInterpolator final : public PaintingFilterWithNextNode {
public:
    PaintingSpacingProperty Spacing;

    bool FilterBody(PaintingBrushContext& context) override;
    void FilterFinalizer(PaintingBrushContext& context) override;

private:
    void ReadFields(const FilterSettings& settings) override;
    /// Replaces the curve's fine samples with evenly spaced swatches.
    void ApplyLinearInterpolation(PaintingBrushContext& context) const;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters::Interpolators
