/*
 * Runs a brush's filters as nested calls: Apply enters the next filter before its own finalizer,
 * so a chain of A and B runs body A, body B, finalizer B, finalizer A. For point filters, the body
 * is a visit to each undrawn point.
 */
#include "painting/Tools/Filters/IPaintingFilter.h"

#include "painting/Tools/BrushReader.h"
#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting::Tools::Filters {

// A body that returns false also keeps the later filters' finalizers from running, but not its
// own.
void PaintingFilterWithNextNode::Apply(PaintingBrushContext& context) {
    if (context.Points.IsEmpty() && context.BasePoints.IsEmpty()) Log::Warning("No points in brush context");
    if (FilterBody(context)) RunNextFilter(context);
    FilterFinalizer(context);
}

void PaintingFilterWithNextNode::Read(const FilterSettings& settings) {
    ReadFields(settings);
    settings.Read("NextFilter", NextFilter);
}

void PaintingFilterWithNextNode::RunNextFilter(PaintingBrushContext& context) const {
    if (NextFilter) NextFilter->Apply(context);
}

bool PaintingPointFilter::FilterBody(PaintingBrushContext& context) {
    context.ForEachUncopiedToCanvasPoint(PointType, [&](PaintingPoint& point) { ApplyToPoint(context, point); });
    return true;
}

void PaintingPointFilter::ReadFields(const FilterSettings& settings) {
    settings.Read("PointType", PointType);
    ReadOwnFields(settings);
}

}  // namespace Kelvara::Games::Painting::Tools::Filters
