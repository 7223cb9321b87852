#pragma once

#include <memory>

#include "app/content/Game-CreativeColouring/CreativeColouringData.h"

namespace TL::World::CreativeColoring {

/// The brush that its object's button chooses.
class UIToolInfo final : public Component {
public:
    std::shared_ptr<PaintingBrush> _brushConfig;

    const std::shared_ptr<PaintingBrush>& brushConfig() const { return _brushConfig; }
};

}  // namespace TL::World::CreativeColoring
