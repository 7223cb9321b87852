/*
 * Both bodies build their swatch through AddSwatch, which takes a node from the context's pool and
 * marks it ready. The input is cleared before the test for the line's end, so it does not pile up
 * during a stroke.
 */
#include "painting/Tools/Filters/FloodFillFilters.h"

#include "painting/Drawing/PaintingCanvasController.h"

namespace Kelvara::Games::Painting::Tools::Filters {

namespace {

PaintingPoint& AddSwatch(PaintingBrushContext& context, Vec2 position, Vec2 size) {
    PaintingPoint& point = context.Points.AddLast(context.PointPool.GetPointNode());
    point.Position = position;
    point.Size = size;
    point.Status = PaintingPointStatus::ReadyToApply;
    return point;
}

}  // namespace

bool PaintingFilterFloodFill::FilterBody(PaintingBrushContext& context) {
    context.ClearPointList(context.BasePoints);
    if (!context.IsLastPointInLine) return false;
    PaintingPoint& swatch = AddSwatch(context, context.Canvas.Area().Centre(), context.Canvas.canvasSize());
    swatch.PointColor.CopyFrom(*context.LineConfig->pointColor);
    return true;
}

bool PaintingFilterFloodFillAnimated::FilterBody(PaintingBrushContext& context) {
    if (context.BasePoints.IsEmpty()) return false;
    // Copied by value, because the next line clears the list that holds the node, and the swatch
    // still needs its position and size.
    const PaintingPoint newest = context.BasePoints.Last()->Value;
    context.ClearPointList(context.BasePoints);
    if (!context.IsLastPointInLine) return false;
    AddSwatch(context, newest.Position, newest.Size).Scale = 0;
    return true;
}

}  // namespace Kelvara::Games::Painting::Tools::Filters
