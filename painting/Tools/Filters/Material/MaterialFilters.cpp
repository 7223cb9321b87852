/*
 * Gives the undrawn points a material and adjusts the textures in it. PaintingFilterSetMaterial
 * has to come earlier in the chain than the others, which do nothing to a point without a
 * material. It hands the same material to all points it visits in a pass, so a texture, scale or
 * offset set through one of them holds for the rest too.
 */
#include "painting/Tools/Filters/Material/MaterialFilters.h"

#include "painting/Drawing/PaintingCanvasController.h"
#include "painting/Tools/BrushReader.h"
#include "painting/Tools/Filters/Randomizers/Randomizers.h"
#include "painting/Utils/PaintingMaterialCache.h"

namespace Kelvara::Games::Painting::Tools::Filters::MaterialFilter {

namespace {

constexpr std::string_view MainTex = "_MainTex";
constexpr std::string_view TileTex = "_TileTex";

void SyncRatio(const PaintingBrushContext& context, const PaintingPoint& point, TextureName name, Vec2 unitsPerPixel) {
    if (!point.Material) return;
    Material::TextureSlot& slot = point.Material->Slot(name == TextureName::Main ? MainTex : TileTex);
    // The number of texture widths and heights that fit across the canvas: at 0.05 units per pixel
    // a texture 100 pixels wide covers 5 units, so a canvas 20 units wide gives a scale of 4.
    // Without a texture there is no size to divide by, and the scale stays.
    if (slot.texture) slot.scale = context.Canvas.canvasSize() / Vec2(slot.texture->Size()) / unitsPerPixel;
}

}  // namespace

bool PaintingFilterSetMaterial::FilterBody(PaintingBrushContext& context) {
    const PaintingCanvasController& canvas = context.Canvas;
    // Both the canvas and the line have to call for regions; if either does not, the default
    // material is used with the canvas's mask texture.
    const bool inRegion = canvas.regionTexture() && context.LineConfig->paintRegions;
    const auto material = App().Shared<Utils::PaintingMaterialCache>().GetMaterial(
        context, inRegion ? *RegionMaterial : *DefaultMaterial,
        inRegion ? canvas.regionTexture() : canvas.maskTexture());
    context.ForEachUncopiedToCanvasPoint(PointType, [&](PaintingPoint& point) { point.Material = material; });
    return true;
}

void PaintingFilterSetMaterial::ReadFields(const FilterSettings& settings) {
    settings.Read("PointType", PointType);
    DefaultMaterial = settings.reader.ReadMaterial(settings.json["DefaultMaterial"]);
    const JsonNode region = settings.json["RegionMaterial"];
    // FilterBody dereferences whichever material it picks, so a brush that names none for regions
    // gets the default one in its place.
    RegionMaterial = region ? settings.reader.ReadMaterial(region) : DefaultMaterial;
}

void PaintingFilterBindMainTexToLineConfig::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    if (point.Material && context.LineConfig->texture) point.Material->SetTexture(MainTex, context.LineConfig->texture);
}

void PaintingFilterBindTileTexToLineConfig::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    if (point.Material && context.LineConfig->texture) point.Material->SetTexture(TileTex, context.LineConfig->texture);
}

void PaintingFilterSyncTextureRatioWithCanvas::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    SyncRatio(context, point, TextureNameInShader, {HorizontalScale, VerticalScale});
}

void PaintingFilterSyncTextureRatioWithCanvas::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("TextureNameInShader", TextureNameInShader);
    settings.Read("HorizontalScale", HorizontalScale);
    settings.Read("VerticalScale", VerticalScale);
}

void PaintingFilterSyncTextureRatioWithLineConfig::ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) {
    SyncRatio(context, point, TextureNameInShader, Vec2(context.LineConfig->scale));
}

void PaintingFilterSyncTextureRatioWithLineConfig::ReadOwnFields(const FilterSettings& settings) {
    settings.Read("TextureNameInShader", TextureNameInShader);
}

bool PaintingFilterRandomTileTexOffsetOnBegining::FilterBody(PaintingBrushContext& context) {
    if (!context.IsAtBeginning()) return true;
    // Picked before the base body runs, since that calls ApplyToPoint, which reads it. Later
    // passes have returned above and leave the offset in the material alone.
    _offset = Randomizers::RandomTextureOffset();
    return PaintingPointFilter::FilterBody(context);
}

void PaintingFilterRandomTileTexOffsetOnBegining::ApplyToPoint(PaintingBrushContext&, PaintingPoint& point) {
    if (point.Material) point.Material->Slot(TileTex).offset = _offset;
}

}  // namespace Kelvara::Games::Painting::Tools::Filters::MaterialFilter
