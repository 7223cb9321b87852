/*
 * Draws random numbers from the app's shared generator and puts them into a point's offset, scale,
 * rotation or colour. Some filters overwrite the property and others build on its present value,
 * so their order in the chain changes the result. The clipping mask filter works on the whole line
 * instead: it keeps an offset between passes and hands it to the context.
 */
#include "painting/Tools/Filters/Randomizers/Randomizers.h"

#include <cmath>
#include <numbers>

#include "painting/Tools/BrushReader.h"
#include "painting/Tools/PaintingBrushContext.h"

namespace Kelvara::Games::Painting::Tools::Filters::Randomizers {

namespace {

float Random(float from = 0, float to = 1) {
    return App().Random().Float(from, to);
}

}  // namespace

Vec2 RandomTextureOffset() {
    return {Random(0, 100), Random(0, 100)};
}

void PaintingFilterJitterPosition::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    const float angle = Random(0, 2 * std::numbers::pi_v<float>);
    // Folding the sum of two spreads the offsets evenly over the disc.
    const float u = Random() + Random();
    // A sum of 1.6 folds to 0.4, so the distance never exceeds Offset. Larger distances come up
    // more often, in step with the longer circles they lie on.
    point.Offset = Vec2(std::cos(angle), std::sin(angle)) * (u > 1 ? 2 - u : u) * Offset;
}

void PaintingFilterJitterPosition::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("Offset", Offset);
}

void PaintingFilterMoveToRandomOffset::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    // With a Radius of 50 and a line scale of 2, the move reaches up to 100 if MultiplyToBrushSize
    // is set, else 50. It adds to what is there, so a PaintingFilterJitterPosition placed after it
    // would discard the move.
    point.Offset += App().Random().InsideUnitCircle() * Radius * (MultiplyToBrushSize ? context.LineConfig->scale : 1);
}

void PaintingFilterMoveToRandomOffset::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("Radius", Radius);
    settings.Read("MultiplyToBrushSize", MultiplyToBrushSize);
}

void PaintingFilterJitterScale::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    // Builds on the present scale, so a filter that sets the scale must come before, and a second
    // run on the same point multiplies again.
    point.Scale *= Random(ScaleMin, ScaleMax);
}

void PaintingFilterJitterScale::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("ScaleMin", ScaleMin);
    settings.Read("ScaleMax", ScaleMax);
}

void PaintingFilterRandomScale::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    // Starts from the line's scale, so whatever scale the point had is lost and repeated runs do
    // not compound.
    point.Scale = Random(ScaleMin, ScaleMax) * context.LineConfig->scale;
}

void PaintingFilterRandomScale::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("ScaleMin", ScaleMin);
    settings.Read("ScaleMax", ScaleMax);
}

void PaintingFilterRandomRotation::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    // Overwrites the angle, including one set by PaintingFilterAlignAlongPath earlier in the
    // chain.
    point.Rotation = Random(MinAngle, MaxAngle);
}

void PaintingFilterRandomRotation::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("MinAngle", MinAngle);
    settings.Read("MaxAngle", MaxAngle);
}

void PaintingFilterRandomBrightness::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    // Changes only one channel, so a filter that sets the whole colour has to run before it, or
    // the random value is overwritten.
    point.PointColor.SetV(Random(MinBrightness, MaxBrightness));
}

void PaintingFilterRandomBrightness::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("MinBrightness", MinBrightness);
    settings.Read("MaxBrightness", MaxBrightness);
}

void PaintingFilterRandomSaturation::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    point.PointColor.SetS(Random(MinSaturation, MaxSaturation));
}

void PaintingFilterRandomSaturation::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("MinSaturation", MinSaturation);
    settings.Read("MaxSaturation", MaxSaturation);
}

void PaintingFilterRandomHue::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    point.PointColor.SetH(Random());
}

void PaintingFilterRandomColor::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    // Alpha is set to 1 along with the rest, so an opacity chosen earlier in the chain is lost.
    point.PointColor.SetColor({Random(), Random(), Random(), 1});
}

bool PaintingFilterRandomClippingMaskOnBegining::FilterBody(PaintingBrushContext& context) {
    constexpr float driftPerSecond = 0.01f;
    // The start is drawn afresh in each pass while the line has only its first point; the drift
    // begins with the second.
    if (context.IsAtBeginning()) {
        baseVector = RandomTextureOffset();
    } else {
        // Scaled by the frame time: at one pass a frame, ten seconds move the mask by 0.1 whatever
        // the frame rate.
        baseVector.y += App().DeltaTime() * driftPerSecond;
    }
    context.ClippingMaskOffset = baseVector;
    return true;
}

}  // namespace Kelvara::Games::Painting::Tools::Filters::Randomizers
