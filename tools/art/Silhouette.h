#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace Art {

/// How far each row of a picture reaches left and right. Everything is in pixels from the top left corner.
class Silhouette final {
public:
    /// Pixels with less alpha than `faintest` do not count.
    Silhouette(const Engine::Bitmap& picture, int faintest);

    bool IsEmpty() const { return _max.x <= _min.x; }
    /// The corners of the box around it; `Max` is just outside.
    Engine::Vec2i Min() const { return _min; }
    Engine::Vec2i Max() const { return _max; }
    /// A simple polygon of a few dozen points that holds all of it.
    std::vector<Engine::Vec2i> Outline() const;

private:
    struct Span {
        int left = 0;
        int right = 0;
    };

    std::vector<Span> _rows;
    Engine::Vec2i _min;
    Engine::Vec2i _max{0, 0};
};

}  // namespace Art
