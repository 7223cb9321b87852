#pragma once

#include "painting/Tools/PaintingSpacingProperty.h"

// Filters that add, drop and settle points.
namespace Kelvara::Games::Painting::Tools::Filters::ChangePoint {

/// One swatch a pass, where the finger is.
class PaintingFilterCloneLastBasePointToPoints final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

/// Makes the line's first input point a preview, and final once a second has come.
class PaintingFilterDrawFirstPoint final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

/// Drops the newest swatch and stops the chain when the finger has moved less than the spacing.
class PaintingFilterIgnorePositionsCloseThanSpacing final : public PaintingFilterWithNextNode {
public:
    PaintingSpacingProperty Spacing;

    bool FilterBody(PaintingBrushContext& context) override;

private:
    void ReadFields(const FilterSettings& settings) override;
};

class PaintingFilterRemoveAllTempPoints final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

class PaintingFilterRemoveAppliedPointsExceptLast final : public PaintingFilterWithNextNode {
public:
    PaintingPointType PointType = PaintingPointType::Both;

    bool FilterBody(PaintingBrushContext& context) override;

private:
    void ReadFields(const FilterSettings& settings) override;
};

/// Drops the newest input point and stops the chain when the finger has not moved.
class PaintingFilterRemoveDuplicateLastInputPositions final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

class PaintingFilterSetFixedAlpha final : public PaintingPointFilter {
public:
    float Alpha = 0;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Flags for where in its line a point lies.
enum class PointState { FirstPoint = 1, MiddlePoints = 2, LastPoint = 4, All = 7 };

/// Gives the newest input point a status, when it lies in a chosen part of the line.
class PaintingFilterSetLastBasePointStatus final : public PaintingFilterWithNextNode {
public:
    PaintingPointStatus PointStatus = PaintingPointStatus::ReadyToApply;
    ChangePoint::PointState PointState = ChangePoint::PointState::All;

    bool FilterBody(PaintingBrushContext& context) override;

private:
    void ReadFields(const FilterSettings& settings) override;
};

/// Makes the newest input point final, and with it the swatches that are copied from it.
class PaintingFilterSetLastPointReadyToApply final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

/// Makes every swatch that is not yet drawn final; despite the name, the newest too.
class PaintingFilterSetReadyAllPointsExceptLast final : public PaintingFilterWithNextNode {
public:
    bool FilterBody(PaintingBrushContext& context) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters::ChangePoint
