#pragma once

#include "painting/Tools/Filters/IPaintingFilter.h"

// Swatches share their material, so what these filters set holds for all that are drawn with it.
namespace Kelvara::Games::Painting::Tools::Filters::MaterialFilter {

/// Gives each swatch a cached copy of the region material, with the canvas's region map, when the line paints
/// regions and the canvas has a map; else of the default material, with the canvas's mask.
class PaintingFilterSetMaterial final : public PaintingFilterWithNextNode {
public:
    PaintingPointType PointType = PaintingPointType::Both;
    std::shared_ptr<Material> DefaultMaterial;
    std::shared_ptr<Material> RegionMaterial;

    bool FilterBody(PaintingBrushContext& context) override;

private:
    void ReadFields(const FilterSettings& settings) override;
};

class PaintingFilterBindMainTexToLineConfig final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

class PaintingFilterBindTileTexToLineConfig final : public PaintingPointFilter {
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
};

enum class TextureName { Main, Tile };

/// Repeats a texture across the canvas, each of its pixels covering the given number of units.
class PaintingFilterSyncTextureRatioWithCanvas final : public PaintingPointFilter {
public:
    TextureName TextureNameInShader = TextureName::Main;
    float HorizontalScale = 1;
    float VerticalScale = 1;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// The same, at the line's scale.
class PaintingFilterSyncTextureRatioWithLineConfig final : public PaintingPointFilter {
public:
    TextureName TextureNameInShader = TextureName::Main;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;
    void ReadOwnFields(const FilterSettings& settings) override;
};

/// Starts "_TileTex" at a new place for each line.
class PaintingFilterRandomTileTexOffsetOnBegining final : public PaintingPointFilter {
public:
    bool FilterBody(PaintingBrushContext& context) override;

private:
    void ApplyToPoint(PaintingBrushContext& context, PaintingPoint& point) override;

    Vec2 _offset{0, 0};
};

}  // namespace Kelvara::Games::Painting::Tools::Filters::MaterialFilter
