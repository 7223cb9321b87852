#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace Art {

using Engine::Vec2i;

/// Pictures laid side by side in one, in rows from the tallest down, with clear room between them so that the
/// smaller mipmaps of one do not take in its neighbours.
class Sheet final {
public:
    /// Throws `std::runtime_error` when they do not fit in the largest texture.
    explicit Sheet(const std::vector<const Engine::Bitmap*>& pictures);

    const Engine::Bitmap& Picture() const { return _picture; }
    /// Where each picture lies, in the order given: its top left corner in pixels.
    Vec2i Corner(std::size_t i) const { return _corners.at(i); }

private:
    Engine::Bitmap _picture;
    std::vector<Vec2i> _corners;
};

}  // namespace Art
