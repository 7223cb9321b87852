#pragma once

#include <memory>
#include <string>

#include "painting/Tools/PaintingLineConfig.h"
#include "painting/Tools/PaintingPointList.h"

namespace Kelvara::Games::Painting {
class PaintingCanvasController;
}  // namespace Kelvara::Games::Painting

namespace Kelvara::Games::Painting::Tools {

/// The working state of one line on one canvas, from its press until the render pass after its release.
class PaintingBrushContext final {
public:
    PaintingBrushContext(PaintingCanvasController& canvas, std::shared_ptr<PaintingLineConfig> lineConfig);
    ~PaintingBrushContext() { Reset(); }

    PaintingCanvasController& Canvas;
    const std::shared_ptr<PaintingLineConfig> LineConfig;
    /// What the filters derive and the renderer draws.
    PaintingPointList Points;
    /// The input.
    PaintingPointList BasePoints;
    /// Free for a filter's own use.
    std::shared_ptr<Engine::Material> Material;
    PaintingPointPool& PointPool;
    /// Where the line began: from the canvas's centre, and from 0 to 1 across it.
    Vec2 FirstPointPixelPosition{0, 0};
    Vec2 FirstPointUVPosition{0, 0};
    Vec2 ClippingMaskOffset{0, 0};
    /// Both speak of the newest input point.
    bool IsFirstPointInLine = false;
    bool IsLastPointInLine = false;

    /// The brush that the line began with. Another finger may choose a new one meanwhile, and a fill that took over
    /// half a stroke would flood its region.
    PaintingBrush& Brush() const { return *brush; }

    /// Makes ready for a line's first point.
    void ResetBrushContext();
    void AddPoint(Vec2 worldPoint, bool lastPoint);
    /// One pass of the brush's chain.
    void ApplyFilters();
    std::string ToString() const;

    /// Visits the points that are not yet drawn, newest first: the derived ones, then the base points.
    template <class Action>
    void ForEachUncopiedToCanvasPoint(PaintingPointType pointType, Action action) {
        ForEachList(pointType, [&](PaintingPointList& list) {
            for (auto* node = list.Last(); node && !node->Value.IsCopiedToCanvas(); node = node->Previous) {
                action(node->Value);
            }
        });
    }

    template <class Action>
    void ForEachList(PaintingPointType pointType, Action action) {
        if (HasFlag(pointType, PaintingPointType::InterpolatedPoint)) action(Points);
        if (HasFlag(pointType, PaintingPointType::BasePoint)) action(BasePoints);
    }

    /// True in the passes in which the line has only its first input point.
    bool IsAtBeginning() const;

    /// Nodes in no list. There must be a base point.
    PaintingPointNode& GetFirstBasePointNormalClone();
    PaintingPointNode& GetLastBasePointNormalClone();

    /// False while either list has fewer than two points.
    bool IsDistanceBetweenLastTwoBasePointLessThan(float distance) const;
    /// Drops the newest derived point when the test above holds, and returns the test's result.
    bool RemoveLastBasePointIfDistanceToPreviousBasePointLessThan(float distance);

    // Every removal returns its nodes to the pool.
    void RemoveLastNodePointAndReturnToPull();
    void RemoveLastBaseNodePointAndReturnToPull();
    void RemoveFirstNodePointAndReturnToPull();
    void RemoveFirstBaseNodePointAndReturnToPull();
    /// Of the drawn points at the front, keeps the last: the next stretch starts from it.
    void RemoveAllAppliedToCanvasPointsExceptLast() { RemoveAppliedPointsExceptLast(Points); }
    void RemoveAppliedPointsExceptLast(PaintingPointList& list);
    void RemoveAllTempPoints();
    void RemoveAllBasePointsExceptLast(int numberOfPointsToLeave);
    void ClearPointList(PaintingPointList& list, int oldestToKeep = 0);
    void Reset();

private:
    void Release(PaintingPointList& list, PaintingPointNode* node);

    const std::shared_ptr<PaintingBrush> brush = LineConfig->brush;
    double pointTime = 0;
    float previousPointTime = 0;
    float timeDiff = 0;
    float previousVelocity = 0;
    Vec2 previouPointPosition{0, 0};
    int pointId = 0;
    bool firstPointSetup = true;
};

}  // namespace Kelvara::Games::Painting::Tools
