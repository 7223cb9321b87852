/*
 * Each filter here writes one property of the point it is given, from the canvas, the line's
 * settings, the filter's own fields or another property of the point. Some read what earlier
 * filters have left in the point, such as its scale, hue or material, so their place in the
 * brush's chain matters. The two velocity filters share SpeedShare, which turns a speed into a
 * position between their Min and Max ends.
 */
#include "painting/Tools/Filters/PropertyBinders/PropertyBinders.h"

#include "painting/Drawing/PaintingCanvasController.h"
#include "painting/Tools/BrushReader.h"
#include "painting/Utils/MathUtil.h"

namespace Kelvara::Games::Painting::Tools::Filters::PropertyBinders {

namespace {

/// How far `velocity` is on the way from `slow` to `fast`, from 0 to 1.
float SpeedShare(float velocity, float slow, float fast) {
    // Testing the slow end first, and the fast end before dividing, means that equal ends never
    // divide by zero: the result jumps from 0 to 1 there.
    if (velocity <= slow) return 0;
    return velocity >= fast ? 1 : (velocity - slow) / (fast - slow);
}

}  // namespace

void PaintingFilterBindColorToDefaultCanvasColor::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    point.PointColor.SetColor(context.Canvas.defaultBGColor());
}

void PaintingFilterBindColorToLineConfig::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    point.PointColor.CopyFrom(*context.LineConfig->pointColor);
}

void PaintingFilterBindColorToSetColor::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    point.PointColor.CopyFrom(m_colour);
}

void PaintingFilterBindColorToSetColor::ReadOwnFields(const FilterSettings& settings) {
    // Without the setting, the present colour stays, which is white by default.
    m_colour.SetColor(settings.json["m_colour"].Or(m_colour.GetColor()));
}

void PaintingFilterBindColorToScale::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    using enum PropertyBinders::ChangeType;
    // The scale is taken as it stands at this step, so filters that set or jitter it have to come
    // earlier in the chain.
    switch (ChangeType) {
        case Red: return point.PointColor.SetR(point.Scale);
        case Green: return point.PointColor.SetG(point.Scale);
        case Blue: return point.PointColor.SetB(point.Scale);
        case Alpha: return point.PointColor.SetAlpha(point.Scale);
        case Hue: return point.PointColor.SetH(point.Scale);
        case Saturation: return point.PointColor.SetS(point.Scale);
        case Value: return point.PointColor.SetV(point.Scale);
    }
}

void PaintingFilterBindColorToScale::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("ChangeType", ChangeType);
}

void PaintingFilterBindScaleToLineConfig::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    point.Scale = context.LineConfig->scale;
}

void PaintingFilterBindScaleToVelocity::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    const float share = SpeedShare(point.Velocity, Min.Velocity, Max.Velocity);
    // With the default ends, a speed of 5250 is half way (4750 / 9500), which gives 0.55 times the
    // line's scale. The point's earlier scale is overwritten, so repeated passes do not add up.
    point.Scale = glm::mix(Min.Scale, Max.Scale, share) * context.LineConfig->scale;
}

void PaintingFilterBindScaleToVelocity::ReadOwnFields(const FilterSettings& settings) {
    for (const auto& [name, end] : {std::pair{"Min", &Min}, std::pair{"Max", &Max}}) {
        // An end missing from the settings keeps its default pair, while one that is present
        // replaces both of its numbers together.
        if (const JsonNode json = settings.json[name]) *end = {json["Scale"].As<float>(), json["Velocity"].As<float>()};
    }
}

void PaintingFilterBindHueOffsetToVelocity::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    const float turn = glm::mix(Min.Hue, Max.Hue, SpeedShare(point.Velocity, Min.Velocity, Max.Velocity));
    // Hue runs in a circle from 0 to 1, so 0.95 turned by 0.1 comes out as 0.05. The turn is added
    // to the hue that the point already has, so applying it twice to the same point turns it
    // twice.
    point.PointColor.SetH(Utils::MathUtil::LoopValue(turn + point.PointColor.H(), 0, 1));
}

void PaintingFilterBindHueOffsetToVelocity::ReadOwnFields(const FilterSettings& settings) {
    for (const auto& [name, end] : {std::pair{"Min", &Min}, std::pair{"Max", &Max}}) {
        if (const JsonNode json = settings.json[name]) *end = {json["Hue"].As<float>(), json["Velocity"].As<float>()};
    }
}

void PaintingFilterBindSizeToSourceTexture::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    if (!point.Material) return;
    // Without a material or a main texture, the point keeps the size it had. A filter that assigns
    // the material must therefore run first.
    if (const Texture* texture = point.Material->GetTexture("_MainTex")) point.Size = texture->Size();
}

}  // namespace Kelvara::Games::Painting::Tools::Filters::PropertyBinders
