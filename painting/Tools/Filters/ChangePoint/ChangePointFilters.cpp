/*
 * Filters that clone, remove or re-mark the points of the line in the context they are given.
 * FilterBody returns false where the newest base point was dropped as too close or as a duplicate,
 * and true otherwise, even when there was nothing to change. The settings come from the brush file
 * through ReadFields or ReadOwnFields.
 */
#include "painting/Tools/Filters/ChangePoint/ChangePointFilters.h"

#include "painting/Tools/BrushReader.h"

namespace Kelvara::Games::Painting::Tools::Filters::ChangePoint {

using enum PaintingPointStatus;

bool PaintingFilterCloneLastBasePointToPoints::FilterBody(PaintingBrushContext& context) {
    if (!context.BasePoints.IsEmpty()) context.Points.AddLast(context.GetLastBasePointNormalClone());
    return true;
}

bool PaintingFilterDrawFirstPoint::FilterBody(PaintingBrushContext& context) {
    PaintingPointNode* first = context.BasePoints.First();
    if (first && first->Value.IsFirstBasePointFromInput() && !first->Value.IsCopiedToCanvas()) {
        // A lone first point is only Temporary. Once a second base point follows it, the next run
        // marks it ReadyToApply, unless it has been copied to the canvas by then.
        first->Value.Status = first->Next ? ReadyToApply : Temporary;
    }
    return true;
}

bool PaintingFilterIgnorePositionsCloseThanSpacing::FilterBody(PaintingBrushContext& context) {
    // The result is negated: a removed point gives false. The spacing is worked out from the
    // context on each call, so it need not be the same for every point.
    return !context.RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(Spacing.GetSpacingValue(context));
}

void PaintingFilterIgnorePositionsCloseThanSpacing::ReadFields(const FilterSettings& settings) {
    settings.Read("Spacing", Spacing);
}

bool PaintingFilterRemoveAllTempPoints::FilterBody(PaintingBrushContext& context) {
    context.RemoveAllTempPoints();
    return true;
}

bool PaintingFilterRemoveAppliedPointsExceptLast::FilterBody(PaintingBrushContext& context) {
    context.ForEachList(PointType, [&](PaintingPointList& list) { context.RemoveAppliedPointsExceptLast(list); });
    return true;
}

void PaintingFilterRemoveAppliedPointsExceptLast::ReadFields(const FilterSettings& settings) {
    settings.Read("PointType", PointType);
}

bool PaintingFilterRemoveDuplicateLastInputPositions::FilterBody(PaintingBrushContext& context) {
    // A single point has nothing to repeat. This check also guarantees that `Previous` below is
    // not null.
    if (context.BasePoints.Count() < 2) return true;
    const PaintingPointNode& last = *context.BasePoints.Last();
    const Vec2 moved = last.Value.Position - last.Previous->Value.Position;
    // Compares squared lengths, so the limit is a distance of 0.00001. A move of (0.000003,
    // 0.000004) has a squared length of 2.5e-11 and counts as a duplicate.
    if (glm::dot(moved, moved) >= 1e-10f) return true;
    // `last` must not be used after this call, which gives its node back.
    context.RemoveLastBaseNodePointAndReturnToPull();
    return false;
}

void PaintingFilterSetFixedAlpha::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    // Replaces the alpha that the point had, rather than multiplying it.
    point.PointColor.SetAlpha(Alpha);
}

void PaintingFilterSetFixedAlpha::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("Alpha", Alpha);
}

bool PaintingFilterSetLastBasePointStatus::FilterBody(PaintingBrushContext& context) {
    using enum ChangePoint::PointState;
    const bool first = context.IsFirstPointInLine;
    const bool last = context.IsLastPointInLine;
    // The only point of a line can be both first and last, and then either flag chooses it.
    // MiddlePoints applies only to a point that is neither.
    const bool chosen = (first && HasFlag(PointState, FirstPoint)) || (last && HasFlag(PointState, LastPoint)) ||
                        (!first && !last && HasFlag(PointState, MiddlePoints));
    if (chosen && context.BasePoints.Last()) context.BasePoints.Last()->Value.Status = PointStatus;
    return true;
}

void PaintingFilterSetLastBasePointStatus::ReadFields(const FilterSettings& settings) {
    settings.Read("PointStatus", PointStatus);
    const JsonNode states = settings.json["PointState"];
    // Without the field, the flags keep their default.
    if (!states) return;
    int flags = 0;
    // Starts from 0, so the listed states replace the default instead of adding to it. An empty
    // list leaves no flag set, and then no point is chosen.
    for (const auto state : states.AsList<ChangePoint::PointState>()) flags |= static_cast<int>(state);
    PointState = static_cast<ChangePoint::PointState>(flags);
}

bool PaintingFilterSetLastPointReadyToApply::FilterBody(PaintingBrushContext& context) {
    if (PaintingPointNode* last = context.BasePoints.Last()) last->Value.Status = ReadyToApply;
    return true;
}

bool PaintingFilterSetReadyAllPointsExceptLast::FilterBody(PaintingBrushContext& context) {
    // Covers interpolated points only; base points keep their status. Those already on the canvas
    // are left out, so they are not marked for applying again.
    context.ForEachUncopiedToCanvasPoint(PaintingPointType::InterpolatedPoint,
                                         [](PaintingPoint& point) { point.Status = ReadyToApply; });
    return true;
}

}  // namespace Kelvara::Games::Painting::Tools::Filters::ChangePoint
