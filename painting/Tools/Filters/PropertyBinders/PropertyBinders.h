#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

// Filters that take a swatch's colour, scale or size from somewhere else.
namespace Kelvara::Games::Painting::Tools::Filters::PropertyBinders {

/// Paints with the background: an eraser for an opaque canvas.
class PaintingFilterBindColorToDefaultCanvasColor final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

class PaintingFilterBindColorToLineConfig final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

class PaintingFilterBindColorToSetColor final : public PaintingPointFilter {
public:
    PaintingPointColor m_colour = PaintingPointColor::White();

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

enum class ChangeType { Red, Green, Blue, Alpha, Hue, Saturation, Value };

/// Sets one channel of the colour to the swatch's scale.
class PaintingFilterBindColorToScale final : public PaintingPointFilter {
public:
    PropertyBinders::ChangeType ChangeType = PropertyBinders::ChangeType::Red;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

class PaintingFilterBindScaleToLineConfig final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

struct VelocityScaleProp {
    float Scale;
    float Velocity;
};

/// Scales the line's own scale by the finger's speed: in a straight line from `Min` to `Max`, and level beyond them.
class PaintingFilterBindScaleToVelocity final : public PaintingPointFilter {
public:
    VelocityScaleProp Min{1, 500};
    VelocityScaleProp Max{0.1f, 10000};

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Turns the hue by the finger's speed, in the same way.
class PaintingFilterBindHueOffsetToVelocity final : public PaintingPointFilter {
public:
    struct VelocityHueProp {
        float Hue;
        float Velocity;
    };
    VelocityHueProp Min{0, 500};
    VelocityHueProp Max{0.1f, 1000};

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Gives the swatch the size in pixels of its material's main texture.
class PaintingFilterBindSizeToSourceTexture final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

}  // namespace Kelvara::Games::Painting::Tools::Filters::PropertyBinders
