#pragma once

#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting::Tools {

enum class BrushPropertyType { Fixed, Adjustable };

/// A number that the brush fixes, or leaves to the line's settings.
struct PaintringBrushFloatProperty {
    BrushPropertyType PropertyType = BrushPropertyType::Fixed;
    float Value = 0;
};

struct PaintingSpacingProperty : PaintringBrushFloatProperty {
    float GetSpacingValue(const PaintingBrushContext& context) const {
        return PropertyType == BrushPropertyType::Fixed ? Value : context.LineConfig->spacing;
    }
};

}  // namespace Kelvara::Games::Painting::Tools
