/*
 * Sets each swatch's rotation from the direction between neighbouring positions in a list. It
 * works backwards from the newest point in every pass, so a swatch is turned again when a newer
 * one arrives.
 */
#include "painting/Tools/Filters/PaintingFilterAlignAlongPath.h"

#include <cmath>

#include "painting/Tools/BrushReader.h"
#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting::Tools::Filters {

bool PaintingFilterAlignAlongPath::FilterBody(PaintingBrushContext& context) {
    context.ForEachList(PointType, [this](PaintingPointList& list) {
        // The test is on the newer point of each pair, so the point just before the oldest undrawn
        // one is turned too. A list of one point is left as it is.
        for (auto* newer = list.Last(); newer && newer->Previous && !newer->Value.IsCopiedToCanvas();
             newer = newer->Previous) {
            PaintingPoint& point = newer->Previous->Value;
            const Vec2 way = newer->Value.Position - point.Position;
            // A step of (0, 5) gives 90 degrees, plus AngleAdd.
            point.Rotation = glm::degrees(std::atan2(way.y, way.x)) + AngleAdd;
            if (!newer->Next) newer->Value.Rotation = point.Rotation;
        }
    });
    return true;
}

void PaintingFilterAlignAlongPath::ReadFields(const FilterSettings& settings) {
    settings.Read("PointType", PointType);
    settings.Read("AngleAdd", AngleAdd);
}

}  // namespace Kelvara::Games::Painting::Tools::Filters
