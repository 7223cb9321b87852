/*
 * Walks the segments between input points and puts a swatch wherever a circle around the previous
 * swatch, with the spacing as radius, meets the path. FilterBody picks the start,
 * GetInterpolatedPoints walks the nodes, and GetFirstPointAndStep does the geometry for one
 * segment. The state between passes lies in the context: the finalizer keeps the last drawn swatch
 * and the last input point, and the next pass goes on from there.
 */
#include "painting/Tools/Filters/Interpolators/PaintingFilterLinearInterpolator.h"

#include <cmath>

#include "painting/Tools/BrushReader.h"

namespace Kelvara::Games::Painting::Tools::Filters::Interpolators {

namespace {

/// A swatch that is due just where two segments meet can, by rounding, lie beyond the one and before the other. No
/// later segment would be within reach of the last swatch, and the line would stop. So it is let in by this share of
/// the spacing.
constexpr float JointTolerance = 0.01f;

// A `t` of 0 gives `a` and 1 gives `b`. Fields not listed, such as Status, stay as they were in
// `point`.
void Blend(PaintingPoint& point, const PaintingPoint& a, const PaintingPoint& b, float t) {
    const auto between = [&](auto field) { point.*field = a.*field + (b.*field - a.*field) * t; };
    between(&PaintingPoint::Position);
    between(&PaintingPoint::Velocity);
    between(&PaintingPoint::Scale);
    between(&PaintingPoint::Time);
    between(&PaintingPoint::Offset);
    between(&PaintingPoint::Size);
    between(&PaintingPoint::Rotation);
}

}  // namespace

bool PaintingFilterLinearInterpolator::FilterBody(PaintingBrushContext& context) {
    const float spacing = Spacing.GetSpacingValue(context);
    // The spacing is checked first, because a spacing of 0 gives a step of 0, and the loop in
    // GetInterpolatedPoints would not end.
    if (!CheckSpacing(spacing) || context.BasePoints.IsEmpty()) return false;

    if (context.IsFirstPointInLine) {
        context.Points.AddLast(context.GetFirstBasePointNormalClone()).Status = PaintingPointStatus::ReadyToApply;
    } else if (context.Points.First() && context.BasePoints.Count() > 1) {
        GetInterpolatedPoints(spacing, context.Points.First()->Value.Position, *context.BasePoints.Last()->Previous,
                              context.PointPool, context.Points);
    }
    return true;
}

void PaintingFilterLinearInterpolator::FilterFinalizer(PaintingBrushContext& context) {
    context.RemoveAllBasePointsExceptLast(1);
    context.RemoveAllAppliedToCanvasPointsExceptLast();
    context.RemoveAllTempPoints();
}

bool PaintingFilterLinearInterpolator::CheckSpacing(float spacing) {
    if (spacing <= 0) Log::Error("Spacing must be greater than 0 (setup on canvas)");
    return spacing > 0;
}

void PaintingFilterLinearInterpolator::GetInterpolatedPoints(float spacing, Vec2 startPoint,
                                                             const PaintingPointNode& firstPointFromList,
                                                             PaintingPointPool& pool, PaintingPointList& result) {
    for (const PaintingPointNode* node = &firstPointFromList; node->Next; node = node->Next) {
        const PaintingPoint& a = node->Value;
        const PaintingPoint& b = node->Next->Value;
        const auto found = GetFirstPointAndStep(spacing, startPoint, a.Position, b.Position);
        if (!found) continue;
        // With a segment of length 10, a spacing of 3 and the previous swatch 1 behind its start,
        // `first` is 0.2 and `step` 0.3, so swatches fall at 0.2, 0.5 and 0.8. The next segment
        // measures from the one at 0.8.
        for (int i = 0; found->first + float(i) * found->step <= 1; ++i) {
            PaintingPoint& point = result.AddLast(pool.GetNormalCloneFromBasePoint(b));
            Blend(point, a, b, found->first + float(i) * found->step);
            startPoint = point.Position;
        }
    }
}

std::optional<PaintingFilterLinearInterpolator::FirstPointAndStep>
PaintingFilterLinearInterpolator::GetFirstPointAndStep(float distance, Vec2 previousPointPosition, Vec2 vectorStart,
                                                       Vec2 vectorEnd) {
    // Most of a curve's short segments lie wholly inside the circle around the previous point.
    const Vec2 fromStart = previousPointPosition - vectorStart;
    const Vec2 fromEnd = previousPointPosition - vectorEnd;
    const float reach = distance * distance;
    if (glm::dot(fromStart, fromStart) < reach && glm::dot(fromEnd, fromEnd) < reach) return std::nullopt;

    const float length = glm::distance(vectorStart, vectorEnd);
    // Two points at the same place have no direction, and the division below would give NaN.
    if (length == 0) return std::nullopt;
    const Vec2 direction = (vectorEnd - vectorStart) / length;
    const float along = glm::dot(fromStart, direction);
    // The signed distance of the previous point from the segment's line. If it exceeds the
    // spacing, the circle misses the line and the root below would be of a negative number.
    const float across = fromStart.x * direction.y - fromStart.y * direction.x;
    if (distance < std::abs(across)) return std::nullopt;

    const float halfChord = std::sqrt(reach - across * across);
    const float close = along - halfChord;
    const float far = along + halfChord;
    // `close` is where the line enters the circle. It lies on the segment only if the segment
    // starts outside; otherwise the exit, `far`, is the candidate.
    if (close >= 0 && close <= length) return FirstPointAndStep{close / length, distance / length};
    if (far < -JointTolerance * distance || far > length) return std::nullopt;
    // A `far` slightly below 0 is the joint case, moved to the segment's start; with a spacing of
    // 3 that admits values down to -0.03.
    return FirstPointAndStep{std::max(far, 0.f) / length, distance / length};
}

void PaintingFilterLinearInterpolator::ReadFields(const FilterSettings& settings) {
    settings.Read("Spacing", Spacing);
}

}  // namespace Kelvara::Games::Painting::Tools::Filters::Interpolators
