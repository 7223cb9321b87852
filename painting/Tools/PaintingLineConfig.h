#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "painting/Tools/PaintingBrush.h"
#include "painting/Tools/PaintingPointColor.h"

namespace Kelvara::Games::Painting::Tools {

/// The settings of a line. Lines share the painting root's own unless they are begun with a copy.
struct PaintingLineConfig {
    PaintingLineConfig() = default;
    /// The copy has a colour of its own.
    PaintingLineConfig(const PaintingLineConfig& other)
        : brush(other.brush),
          pointColor(std::make_shared<PaintingPointColor>(other.pointColor->GetColor())),
          spacing(other.spacing),
          scale(other.scale),
          texture(other.texture),
          paintRegions(other.paintRegions) {}
    PaintingLineConfig& operator=(const PaintingLineConfig&) = delete;

    std::shared_ptr<PaintingBrush> brush;
    /// Never null.
    std::shared_ptr<PaintingPointColor> pointColor = std::make_shared<PaintingPointColor>(Color::White());
    float spacing = 1;
    float scale = 1;
    /// The pattern.
    std::shared_ptr<Texture> texture;
    /// Keeps each line inside the region where it began.
    bool paintRegions = false;
};

}  // namespace Kelvara::Games::Painting::Tools
