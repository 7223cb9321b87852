#pragma once

#include <optional>

#include "painting/Tools/PaintingSpacingProperty.h"

namespace Kelvara::Games::Painting::Tools::Filters::Interpolators {

/// Puts swatches exactly the spacing apart along the straight stretches between input points. They take the status of
/// the newer input point.
class PaintingFilterLinearInterpolator final : public PaintingFilterWithNextNode {
public:
    PaintingSpacingProperty Spacing;

    bool FilterBody(PaintingBrushContext& context) override;
    void FilterFinalizer(PaintingBrushContext& context) override;

    /// Logs a spacing that would never get along the line.
    static bool CheckSpacing(float spacing);

    /// Appends to `result` the swatches along the nodes from `firstPointFromList` on, the first being `spacing` from
    /// `startPoint`.
    static void GetInterpolatedPoints(float spacing, Vec2 startPoint, const PaintingPointNode& firstPointFromList,
                                      PaintingPointPool& pool, PaintingPointList& result);

    /// Both are shares of a segment's length.
    struct FirstPointAndStep {
        float first;
        float step;
    };
    /// Where a segment first lies `distance` from the previous point; nothing when it never does.
    static std::optional<FirstPointAndStep> GetFirstPointAndStep(float distance, Vec2 previousPointPosition,
                                                                 Vec2 vectorStart, Vec2 vectorEnd);

private:
    void ReadFields(const FilterSettings& settings) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters::Interpolators
