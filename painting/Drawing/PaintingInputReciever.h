#pragma once

#include <memory>

#include "painting/Tools/PaintingLineConfig.h"

namespace Kelvara::Games::Painting {

class PaintingLogic;

/// Something that takes lines. Positions are in the world.
class PaintingInputReciever : public Component {
public:
    Ref<PaintingLogic> _paintingLogic;

    /// The painting root's.
    const std::shared_ptr<Tools::PaintingLineConfig>& lineConfig() const;

    /// With the painting root's own settings.
    virtual void BeginLine(int lineId, Vec2 inputPosition) = 0;
    virtual void BeginLine(std::shared_ptr<Tools::PaintingLineConfig> lineConfig, int lineId, Vec2 inputPosition) = 0;
    virtual void ContinueLine(int lineId, Vec2 inputPosition, bool checkCoordInRect) = 0;
    virtual void EndLine(int lineId, Vec2 inputPosition) = 0;
};

}  // namespace Kelvara::Games::Painting
