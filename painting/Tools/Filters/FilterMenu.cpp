/*
 * Turns a node menu path into a new filter object by searching a constant table that pairs each
 * path with a factory function. The factories are instances of one template, so they share a
 * signature although they build different classes. A filter comes back as a base pointer, with its
 * default field values and no links; its Read method is what fills those from a brush file.
 * Nothing is cached or changed here, so two lookups of one path give two separate objects.
 */
#include "painting/Tools/Filters/FilterMenu.h"

#include "painting/Tools/Filters/ChangePoint/ChangePointFilters.h"
#include "painting/Tools/Filters/Conditions/PaintingFilterIsDefaultColorOpaque.h"
#include "painting/Tools/Filters/FloodFillFilters.h"
#include "painting/Tools/Filters/Interpolators/PaintingFilterSplineInterpolator.h"
#include "painting/Tools/Filters/Material/MaterialFilters.h"
#include "painting/Tools/Filters/PaintingFilterAlignAlongPath.h"
#include "painting/Tools/Filters/PropertyBinders/PropertyBinders.h"
#include "painting/Tools/Filters/Randomizers/Randomizers.h"
#include "painting/Tools/Filters/Render/PaintingFilterRenderSwatchWithCB.h"

namespace Kelvara::Games::Painting::Tools::Filters {

namespace {

using namespace ChangePoint;
using namespace Interpolators;
using namespace MaterialFilter;
using namespace PropertyBinders;
using namespace Randomizers;

// Gives each filter class a function of the same type, so that pointers to these functions fit in
// one table. The class must derive from IPaintingFilter and be default constructible; one that
// leaves a pure virtual method open does not compile here.
template <class Filter>
std::unique_ptr<IPaintingFilter> Make() {
    return std::make_unique<Filter>();
}

// The text is a key that must be matched exactly, case and spaces included: "Predefined
// Regions/FloodFillRegion" needs its space, and "Material/RandomTileTexOffsetOnBegining" its
// spelling. A path need not echo its class: "PropertyBinders/BindSizeToMainTexture" makes a
// PaintingFilterBindSizeToSourceTexture. So a class can be renamed without touching its key, while
// a changed key makes lookups of the old one return null. A new filter can be made by path only
// once it has an entry here.
constexpr std::pair<std::string_view, std::unique_ptr<IPaintingFilter> (*)()> Menu[] = {
    {"Align/AlignAlongPath", Make<PaintingFilterAlignAlongPath>},
    {"ChangePoint/CloneLastBasePointToPoints", Make<PaintingFilterCloneLastBasePointToPoints>},
    {"ChangePoint/DrawFirstPoint", Make<PaintingFilterDrawFirstPoint>},
    {"ChangePoint/IgnorePositionsCloseThanSpacing", Make<PaintingFilterIgnorePositionsCloseThanSpacing>},
    {"ChangePoint/RemoveAllTempPoints", Make<PaintingFilterRemoveAllTempPoints>},
    {"ChangePoint/RemoveAppliedPointsExceptLast", Make<PaintingFilterRemoveAppliedPointsExceptLast>},
    {"ChangePoint/RemoveDuplicateLastInputPositions", Make<PaintingFilterRemoveDuplicateLastInputPositions>},
    {"ChangePoint/SetFixedAlpha", Make<PaintingFilterSetFixedAlpha>},
    {"ChangePoint/SetLastBasePointStatus", Make<PaintingFilterSetLastBasePointStatus>},
    {"ChangePoint/SetLastPointReadyToApply", Make<PaintingFilterSetLastPointReadyToApply>},
    {"ChangePoint/SetReadyAllPointsExceptLast", Make<PaintingFilterSetReadyAllPointsExceptLast>},
    {"Conditions/IsDefaultColorOpaque", Make<PaintingFilterIsDefaultColorOpaque>},
    {"Interpolators/LinearInterpolator", Make<PaintingFilterLinearInterpolator>},
    {"Interpolators/SplineInterpolator", Make<PaintingFilterSplineInterpolator>},
    {"Material/BindMainTexToLineConfig", Make<PaintingFilterBindMainTexToLineConfig>},
    {"Material/BindTileTexToLineConfig", Make<PaintingFilterBindTileTexToLineConfig>},
    {"Material/RandomTileTexOffsetOnBegining", Make<PaintingFilterRandomTileTexOffsetOnBegining>},
    {"Material/SetMaterial", Make<PaintingFilterSetMaterial>},
    {"Material/SyncTextureRatioWithCanvas", Make<PaintingFilterSyncTextureRatioWithCanvas>},
    {"Material/SyncTextureRatioWithLineConfig", Make<PaintingFilterSyncTextureRatioWithLineConfig>},
    {"Predefined Regions/FloodFillRegion", Make<PaintingFilterFloodFill>},
    {"Predefined Regions/FloodFillRegionAnimated", Make<PaintingFilterFloodFillAnimated>},
    {"PropertyBinders/BindColorToDefaultCanvasColor", Make<PaintingFilterBindColorToDefaultCanvasColor>},
    {"PropertyBinders/BindColorToLineConfig", Make<PaintingFilterBindColorToLineConfig>},
    {"PropertyBinders/BindColorToScale", Make<PaintingFilterBindColorToScale>},
    {"PropertyBinders/BindColorToSetColor", Make<PaintingFilterBindColorToSetColor>},
    {"PropertyBinders/BindHueOffsetToVelocity", Make<PaintingFilterBindHueOffsetToVelocity>},
    {"PropertyBinders/BindScaleToLineConfig", Make<PaintingFilterBindScaleToLineConfig>},
    {"PropertyBinders/BindScaleToVelocity", Make<PaintingFilterBindScaleToVelocity>},
    {"PropertyBinders/BindSizeToMainTexture", Make<PaintingFilterBindSizeToSourceTexture>},
    {"Randomizers/JitterPosition", Make<PaintingFilterJitterPosition>},
    {"Randomizers/JitterScale", Make<PaintingFilterJitterScale>},
    {"Randomizers/MoveToRandomOffset", Make<PaintingFilterMoveToRandomOffset>},
    {"Randomizers/RandomBrightness", Make<PaintingFilterRandomBrightness>},
    {"Randomizers/RandomClippingMaskOffsetOnBegining", Make<PaintingFilterRandomClippingMaskOnBegining>},
    {"Randomizers/RandomColor", Make<PaintingFilterRandomColor>},
    {"Randomizers/RandomHue", Make<PaintingFilterRandomHue>},
    {"Randomizers/RandomRotation", Make<PaintingFilterRandomRotation>},
    {"Randomizers/RandomSaturation", Make<PaintingFilterRandomSaturation>},
    {"Randomizers/RandomScale", Make<PaintingFilterRandomScale>},
    {"Renderer/Render-CommandBuffer", Make<PaintingFilterRenderSwatchWithCB>},
};

}  // namespace

// The caller owns the returned filter. The path is only compared during the call and not kept, so
// its text need not live any longer.
std::unique_ptr<IPaintingFilter> CreateFilter(std::string_view path) {
    // Entries are tried in table order and the first match wins, so a second entry with the same
    // path would never be reached.
    for (const auto& [itsPath, make] : Menu) {
        if (itsPath == path) return make();
    }
    // A miss is not logged, so the caller has to test the result before using it.
    return nullptr;
}

}  // namespace Kelvara::Games::Painting::Tools::Filters
