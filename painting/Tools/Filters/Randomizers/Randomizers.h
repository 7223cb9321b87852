#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

// Filters that make each swatch a little different.
namespace Kelvara::Games::Painting::Tools::Filters::Randomizers {

/// Replaces the offset with one of at most `Offset`.
class PaintingFilterJitterPosition final : public PaintingPointFilter {
public:
    float Offset = 5;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Adds to the offset.
class PaintingFilterMoveToRandomOffset final : public PaintingPointFilter {
public:
    float Radius = 50;
    bool MultiplyToBrushSize = false;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Multiplies the scale.
class PaintingFilterJitterScale final : public PaintingPointFilter {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Replaces the scale with a share of the line's.
class PaintingFilterRandomScale final : public PaintingPointFilter {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

class PaintingFilterRandomRotation final : public PaintingPointFilter {
public:
    float MinAngle = 0;
    float MaxAngle = 360;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

class PaintingFilterRandomBrightness final : public PaintingPointFilter {
public:
    float MinBrightness = 0.5f;
    float MaxBrightness = 1;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

class PaintingFilterRandomSaturation final : public PaintingPointFilter {
public:
    float MinSaturation = 0.5f;
    float MaxSaturation = 1;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

class PaintingFilterRandomHue final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

class PaintingFilterRandomColor final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

/// Starts the material's "_ClippingMask" at a new place for each line, and lets it drift while the line is drawn.
class PaintingFilterRandomClippingMaskOnBegining final : public PaintingFilterWithNextNode {
public:
    Vec2 baseVector{0, 0};

    bool FilterBody(PaintingBrushContext& context) override;
};

/// Somewhere on a texture that repeats.
Vec2 RandomTextureOffset();

}  // namespace Kelvara::Games::Painting::Tools::Filters::Randomizers
