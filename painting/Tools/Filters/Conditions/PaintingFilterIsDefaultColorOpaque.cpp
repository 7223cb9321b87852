/*
 * Compares the background colour's alpha with exactly 1, so 0.99 already takes the No branch, and
 * applies at most one of the two links, which then carries the rest of the pass.
 */
#include "painting/Tools/Filters/Conditions/PaintingFilterIsDefaultColorOpaque.h"

#include "painting/Drawing/PaintingCanvasController.h"
#include "painting/Tools/BrushReader.h"

namespace Kelvara::Games::Painting::Tools::Filters {

void PaintingFilterIsDefaultColorOpaque::Apply(PaintingBrushContext& context) {
    if (IPaintingFilter* branch = context.Canvas.defaultBGColor().a == 1 ? Yes : No) branch->Apply(context);
}

void PaintingFilterIsDefaultColorOpaque::Read(const FilterSettings& settings) {
    settings.Read("Yes", Yes);
    settings.Read("No", No);
}

}  // namespace Kelvara::Games::Painting::Tools::Filters
