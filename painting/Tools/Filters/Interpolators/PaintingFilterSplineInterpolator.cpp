/*
 * Bends a curve through the last four input points and then evens it out. In each pass FilterBody
 * appends fine samples to the context's points: first the stretch from P2 to P3, which is now
 * settled, then the one from P3 to P4, which may still change. ApplyLinearInterpolation treats
 * these samples as if they were input points, and the evenly spaced swatches take their place. The
 * finalizer drops the temporary points, so the next pass builds the newest stretch afresh.
 */
#include "painting/Tools/Filters/Interpolators/PaintingFilterSplineInterpolator.h"

#include "painting/Tools/BrushReader.h"

namespace Kelvara::Games::Painting::Tools::Filters::Interpolators {

namespace {

using enum PaintingPointStatus;

// Counted along the straight line from p1 to p2: 5 units give 15 steps, so at most 14 samples and
// the end point.
constexpr float SamplesPerUnit = 3;
/// Samples are most of a brush's cost, and most of a stroke is all but straight. Where a run of this many strays from
/// its chord by less than `Flatness`, in units, the chord stands for it.
constexpr int LongestStride = 12;
constexpr float Flatness = 0.02f;

/// The stretch from `p1` to `p2`, with the points before and after that bend it.
struct Segment {
    // These are references, so the four points must outlive the segment. The same point may stand
    // in two places, as it does at the ends of a line.
    const PaintingPoint &p0, &p1, &p2, &p3;

    template <class T>
    T At(float t, T PaintingPoint::*field) const {
        // The Catmull-Rom weights of p0, p2 and p3. At t = 0 all are 0, which leaves p1; at t =
        // 0.5 they are -0.0625, 0.5625 and -0.0625, and p1 has the other 0.5625.
        const float t0 = ((2 - t) * t - 1) * t / 2;
        const float t2 = ((4 - 3 * t) * t + 1) * t / 2;
        const float t3 = (t - 1) * t * t / 2;
        // The four weights sum to 1. Measuring from p1 spares its weight, and keeps a value that all share exact.
        const T from = p1.*field;
        return from + t0 * (p0.*field - from) + t2 * (p2.*field - from) + t3 * (p3.*field - from);
    }
};

void AddBaseCloneToPointsEnd(PaintingBrushContext& context, const PaintingPoint& base, PaintingPointStatus status) {
    context.Points.AddLast(context.PointPool.GetNormalCloneFromBasePoint(base)).Status = status;
}

void AddInterpolatedPoint(PaintingBrushContext& context, const Segment& segment, float t, PaintingPointStatus status) {
    PaintingPoint& point = context.Points.AddLast(context.PointPool.GetPointNode());
    const auto weigh = [&](auto field) { point.*field = segment.At(t, field); };
    weigh(&PaintingPoint::Position);
    weigh(&PaintingPoint::Scale);
    weigh(&PaintingPoint::Time);
    weigh(&PaintingPoint::Size);
    weigh(&PaintingPoint::Offset);
    weigh(&PaintingPoint::Velocity);
    weigh(&PaintingPoint::Rotation);
    point.Material = segment.p0.Material;
    point.Status = status;
}

/// Adds the segment's samples and its end point.
void AddSegment(PaintingBrushContext& context, const Segment& segment, PaintingPointStatus status) {
    const float samples = SamplesPerUnit * glm::distance(segment.p1.Position, segment.p2.Position);
    const auto positionAt = [&](int sample) { return segment.At(float(sample) / samples, &PaintingPoint::Position); };
    const auto isStraight = [&](int from, int count) {
        const Vec2 sag = positionAt(from + count / 2) - (positionAt(from) + positionAt(from + count)) / 2.f;
        return glm::dot(sag, sag) < Flatness * Flatness;
    };
    for (int sample = 0;;) {
        // A long stride must end before p2, which is added once, after the loop. With 30 samples
        // on a straight run, `sample` goes to 12, 24, then 25 to 29, and 30 breaks out. If p1 and
        // p2 coincide, `samples` is 0 and the loop ends before any division by it.
        sample += float(sample + LongestStride) < samples && isStraight(sample, LongestStride) ? LongestStride : 1;
        if (float(sample) >= samples) break;
        AddInterpolatedPoint(context, segment, float(sample) / samples, status);
    }
    AddBaseCloneToPointsEnd(context, segment.p2, status);
}

}  // namespace

bool PaintingFilterSplineInterpolator::FilterBody(PaintingBrushContext& context) {
    if (context.RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(Spacing.GetSpacingValue(context)))
        return false;
    if (context.BasePoints.IsEmpty()) {
        Log::Warning("No input base points here");
        return false;
    }

    // The last four input points; in a young line the oldest stands in for those that are missing.
    const auto before = [](PaintingPointNode* node) { return node->Previous ? node->Previous : node; };
    PaintingPointNode* const P4 = context.BasePoints.Last();
    PaintingPointNode* const P3 = before(P4);
    PaintingPointNode* const P2 = before(P3);
    PaintingPointNode* const P1 = before(P2);
    const int numberOfBasePoints = context.BasePoints.Count();
    const PaintingPointStatus endStatus = context.IsLastPointInLine ? ReadyToApply : Temporary;
    // P3 is set before P4, because in a line of one point they are the same node and `endStatus`
    // has to win.
    P3->Value.Status = ReadyToApply;
    P4->Value.Status = endStatus;

    if (numberOfBasePoints > 2) {
        AddBaseCloneToPointsEnd(context, P2->Value, ReadyToApply);
        // P4 is the point this stretch was waiting for, so it can now be final; the pass before
        // could only preview it.
        AddSegment(context, {P1->Value, P2->Value, P3->Value, P4->Value}, ReadyToApply);
    } else {
        AddBaseCloneToPointsEnd(context, P3->Value, endStatus);
    }
    if (numberOfBasePoints > 1) {
        // Nothing follows P4 yet, so it also stands in as its own successor.
        AddSegment(context, {P2->Value, P3->Value, P4->Value, P4->Value}, endStatus);
        ApplyLinearInterpolation(context);
    }
    return true;
}

void PaintingFilterSplineInterpolator::ApplyLinearInterpolation(PaintingBrushContext& context) const {
    if (context.Points.Count() < 2) {
        Log::Warning("not enough points for linear interpolation");
        return;
    }
    const float spacing = Spacing.GetSpacingValue(context);
    const PaintingPointNode& start = *context.Points.First();
    // The swatches get a list of their own, because the walk below still reads the samples in the
    // context's points and would run on into anything appended there.
    PaintingPointList swatches;
    if (PaintingFilterLinearInterpolator::CheckSpacing(spacing)) {
        // If the first point is already drawn, the spacing is measured from it but the walk begins
        // at the node behind it, where the new samples start. The count tested above ensures that
        // there is such a node.
        PaintingFilterLinearInterpolator::GetInterpolatedPoints(spacing, start.Value.Position,
                                                                start.Value.IsCopiedToCanvas() ? *start.Next : start,
                                                                context.PointPool, swatches);
    }
    context.ClearPointList(context.Points, 1);
    while (!swatches.IsEmpty()) context.Points.AddLast(swatches.Remove(*swatches.First()));
}

void PaintingFilterSplineInterpolator::FilterFinalizer(PaintingBrushContext& context) {
    context.RemoveAllAppliedToCanvasPointsExceptLast();
    // Three input points and the next one to arrive make the four that the next pass uses as P1 to
    // P4.
    context.RemoveAllBasePointsExceptLast(3);
    context.RemoveAllTempPoints();
}

void PaintingFilterSplineInterpolator::ReadFields(const FilterSettings& settings) {
    settings.Read("Spacing", Spacing);
}

}  // namespace Kelvara::Games::Painting::Tools::Filters::Interpolators
