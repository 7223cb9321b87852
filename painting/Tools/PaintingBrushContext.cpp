/*
 * Carries a line's points from input to drawing. ResetBrushContext starts a line, AddPoint appends
 * each input position to BasePoints with its time and speed, and ApplyFilters runs the brush's
 * chain, whose filters work on both lists through this context. Nodes are borrowed from a shared
 * pool, and every removal goes through Release, which gives them back.
 */
#include "painting/Tools/PaintingBrushContext.h"

#include "painting/Drawing/PaintingCanvasController.h"

namespace Kelvara::Games::Painting::Tools {

namespace {

/// A finger that rests and then moves is not slow: a longer gap between two points counts as this.
constexpr float LongestGap = 0.05f;

}  // namespace

// The brush is fixed here too, by its initialiser in the header, so the config must be non-null
// and already hold its brush.
PaintingBrushContext::PaintingBrushContext(PaintingCanvasController& canvas,
                                           std::shared_ptr<PaintingLineConfig> lineConfig)
    : Canvas(canvas), LineConfig(std::move(lineConfig)), PointPool(App().Shared<PaintingPointPool>()) {}

void PaintingBrushContext::ResetBrushContext() {
    Reset();
    pointId = 0;
    // Point times count from here. The subtraction in AddPoint is done in double before narrowing
    // to float, so short gaps stay precise however long the app has been running.
    pointTime = App().Time();
    firstPointSetup = true;
}

void PaintingBrushContext::AddPoint(Vec2 worldPoint, bool lastPoint) {
    // True for just one point after a reset, as the exchange clears the flag.
    IsFirstPointInLine = std::exchange(firstPointSetup, false);
    IsLastPointInLine = lastPoint;
    if (IsFirstPointInLine) {
        FirstPointPixelPosition = worldPoint - Vec2(Canvas.GetObject().WorldPosition());
        // On a canvas 1000 wide, a start 250 right of the centre gives 250 / 1000 + 0.5 = 0.75.
        FirstPointUVPosition = FirstPointPixelPosition / Canvas.canvasSize() + 0.5f;
    }

    PaintingPoint& point = BasePoints.AddLast(PointPool.GetPointNode());
    point.basePointId = pointId++;
    point.IsBasePoint = true;
    point.Position = worldPoint;
    point.Size = Brush().BaseSize;
    point.Time = float(App().Time() - pointTime);
    if (point.basePointId > 0) {
        timeDiff = point.Time - previousPointTime;
        const float distance = glm::distance(previouPointPosition, worldPoint);
        // Moving 100 units after a rest of one second counts as 100 / 0.05 = 2000, not 100. Two
        // points with the same time would divide by zero, so the second takes over the speed of
        // the first.
        point.Velocity = timeDiff > 0 ? distance / std::min(timeDiff, LongestGap) : previousVelocity;
    }

    previouPointPosition = worldPoint;
    previousPointTime = point.Time;
    previousVelocity = point.Velocity;
}

void PaintingBrushContext::ApplyFilters() {
    // Only the first filter is called here; the others are reached through the links between
    // nodes. StartFilter must be set by then.
    Brush().StartFilter->Apply(*this);
}

std::string PaintingBrushContext::ToString() const {
    std::string text = fmt::format(" ---- {} ----- \n", Canvas.TimeSinceCreated());
    for (const auto* node = Points.First(); node; node = node->Next) text += node->Value.ToString() + '\n';
    return text;
}

bool PaintingBrushContext::IsAtBeginning() const {
    // The flag turns false with the second AddPoint, and the oldest base point must still be the
    // one that came from input.
    return IsFirstPointInLine && BasePoints.First() && BasePoints.First()->Value.IsFirstBasePointFromInput();
}

PaintingPointNode& PaintingBrushContext::GetFirstBasePointNormalClone() {
    return PointPool.GetNormalCloneFromBasePoint(BasePoints.First()->Value);
}

PaintingPointNode& PaintingBrushContext::GetLastBasePointNormalClone() {
    return PointPool.GetNormalCloneFromBasePoint(BasePoints.Last()->Value);
}

bool PaintingBrushContext::IsDistanceBetweenLastTwoBasePointLessThan(float distance) const {
    if (Points.Count() < 2 || BasePoints.Count() < 2) return false;
    const PaintingPointNode& last = *BasePoints.Last();
    // The distance is between input points, although the derived list must hold two points as
    // well.
    return glm::distance(last.Value.Position, last.Previous->Value.Position) < distance;
}

bool PaintingBrushContext::RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(float distance) {
    const bool tooClose = IsDistanceBetweenLastTwoBasePointLessThan(distance);
    if (tooClose) RemoveLastNodePointAndReturnToPull();
    return tooClose;
}

void PaintingBrushContext::RemoveLastNodePointAndReturnToPull() {
    if (Points.IsEmpty()) Log::Warning("points list is empty");
    // An empty list is logged and otherwise harmless, since Release ignores a null node.
    Release(Points, Points.Last());
}

void PaintingBrushContext::RemoveLastBaseNodePointAndReturnToPull() {
    if (BasePoints.IsEmpty()) Log::Warning("base points list is empty");
    Release(BasePoints, BasePoints.Last());
}

void PaintingBrushContext::RemoveFirstNodePointAndReturnToPull() {
    Release(Points, Points.First());
}

void PaintingBrushContext::RemoveFirstBaseNodePointAndReturnToPull() {
    Release(BasePoints, BasePoints.First());
}

void PaintingBrushContext::RemoveAppliedPointsExceptLast(PaintingPointList& list) {
    // With A, B and C drawn and D not, A and B are released and C stays, because its successor is
    // undrawn.
    while (list.Count() > 1 && list.First()->Value.IsCopiedToCanvas() && list.First()->Next->Value.IsCopiedToCanvas()) {
        Release(list, list.First());
    }
}

void PaintingBrushContext::RemoveAllTempPoints() {
    // Stops at the newest point that is not temporary, so previews must sit together at the end of
    // the list to be removed.
    while (Points.Last() && Points.Last()->Value.Status == PaintingPointStatus::Temporary) {
        RemoveLastNodePointAndReturnToPull();
    }
}

// Drops from the front and so keeps the newest points, whereas ClearPointList drops from the back
// and keeps the oldest.
void PaintingBrushContext::RemoveAllBasePointsExceptLast(int numberOfPointsToLeave) {
    while (BasePoints.Count() > numberOfPointsToLeave) RemoveFirstBaseNodePointAndReturnToPull();
}

void PaintingBrushContext::ClearPointList(PaintingPointList& list, int oldestToKeep) {
    while (list.Count() > oldestToKeep) Release(list, list.Last());
}

// Also run by the destructor, so that a discarded line returns its nodes. Ids and the start time
// are left to ResetBrushContext.
void PaintingBrushContext::Reset() {
    ClearPointList(Points);
    ClearPointList(BasePoints);
}

void PaintingBrushContext::Release(PaintingPointList& list, PaintingPointNode* node) {
    // The node is unlinked before the pool gets it, and it must belong to the list that is passed.
    if (node) PointPool.ReleasePointNode(list.Remove(*node));
}

}  // namespace Kelvara::Games::Painting::Tools
