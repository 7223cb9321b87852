#include "tools/art/Silhouette.h"

#include <algorithm>

namespace Art {

using Engine::Vec2i;

namespace {

constexpr int OutlineSteps = 20;

/// Adds a corner to one side of an outline, dropping the last one if it lies on the way there.
void Extend(std::vector<Vec2i>& side, Vec2i corner) {
    if (side.size() >= 2) {
        const Vec2i before = side.back() - side[side.size() - 2], after = corner - side.back();
        if (before.x * after.y == before.y * after.x) side.pop_back();
    }
    side.push_back(corner);
}

}  // namespace

Silhouette::Silhouette(const Engine::Bitmap& picture, int faintest) : _min(picture.Size()) {
    const Vec2i size = picture.Size();
    for (int y = 0; y < size.y; ++y) {
        const std::uint8_t* alpha = picture.Data() + std::size_t(y) * size.x * 4 + 3;
        Span row{0, size.x};
        while (row.left < size.x && alpha[row.left * 4] < faintest) ++row.left;
        while (row.right > 0 && alpha[(row.right - 1) * 4] < faintest) --row.right;
        _rows.push_back(row);
        if (row.left >= row.right) continue;
        _min = glm::min(_min, {row.left, y});
        _max = glm::max(_max, {row.right, y + 1});
    }
}

std::vector<Vec2i> Silhouette::Outline() const {
    if (IsEmpty()) return {};
    const int steps = std::min(OutlineSteps, _max.y - _min.y);
    const auto rowAt = [&](int step) { return _min.y + (_max.y - _min.y) * std::clamp(step, 0, steps) / steps; };

    // Each corner reaches as far as the rows of both the edges that meet at it, so no edge cuts into the picture.
    std::vector<Vec2i> left, right;
    for (int step = 0; step <= steps; ++step) {
        Span reach{_max.x, _min.x};
        for (int y = rowAt(step - 1); y < rowAt(step + 1); ++y) {
            reach = {std::min(reach.left, _rows[y].left), std::max(reach.right, _rows[y].right)};
        }
        if (reach.left >= reach.right) continue;
        Extend(left, {reach.left, rowAt(step)});
        Extend(right, {reach.right, rowAt(step)});
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

}  // namespace Art
