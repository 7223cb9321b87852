/*
 * Looks up the line settings through the painting root, so `_paintingLogic` must be set first.
 */
#include "painting/Drawing/PaintingInputReciever.h"

#include "painting/Drawing/PaintingLogic.h"

namespace Kelvara::Games::Painting {

const std::shared_ptr<Tools::PaintingLineConfig>& PaintingInputReciever::lineConfig() const {
    return _paintingLogic->lineConfig();
}

}  // namespace Kelvara::Games::Painting
