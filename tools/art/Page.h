#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Bitmap.h"

namespace Art {

/// What painting needs of a colouring page, derived from its drawing of dark lines on white paper.
class Page final {
public:
    /// Throws `std::runtime_error` when the drawing has too few or too many regions.
    explicit Page(const Engine::Bitmap& drawing);

    /// The lines alone: laid over white, it gives the drawing again.
    Engine::Bitmap _outline;
    /// White wherever the drawing has paper or a line.
    Engine::Bitmap _mask;
    /// A different red for each region. Regions meet under the middle of the lines, so paint leaves no white gap.
    Engine::Bitmap _regions;
};

}  // namespace Art
