#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

namespace Kelvara::Games::Painting::Tools::Filters {

/// Turns each swatch towards the next, and the newest as its neighbour.
class PaintingFilterAlignAlongPath final : public PaintingFilterWithNextNode {
public:
    PaintingPointType PointType = PaintingPointType::Both;
    float AngleAdd = 0;

    bool FilterBody(PaintingBrushContext& context) override;

private:
    void ReadFields(const FilterSettings& settings) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters
