/*
 * Packs pictures into one bitmap in two passes: the first gives each a corner, and the second
 * copies its pixels there once the full size is known. Corners are stored by the caller's index,
 * whatever order the pictures were placed in.
 */
#include "tools/art/Sheet.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>
#include <stdexcept>

#include "tools/art/Drawing.h"

namespace Art {

namespace {

constexpr int Gap = 4;

}  // namespace

Sheet::Sheet(const std::vector<const Engine::Bitmap*>& pictures) : _corners(pictures.size()) {
    std::vector<std::size_t> order(pictures.size());
    std::iota(order.begin(), order.end(), 0);
    // Equal heights keep their given order, so the same input always gives the same sheet.
    std::ranges::stable_sort(order, std::greater{}, [&](std::size_t i) { return pictures[i]->Size().y; });

    // Rows about as wide as the whole would be tall, and never narrower than the widest picture.
    double area = 0;
    int widest = 1;
    for (const Engine::Bitmap* picture : pictures) {
        area += double(picture->Size().x + Gap) * (picture->Size().y + Gap);
        widest = std::max(widest, picture->Size().x);
    }
    const int rowWidth = std::clamp(int(std::ceil(std::sqrt(area))), widest, LargestSide);

    Vec2i size{0, 0}, at{0, 0};
    int rowHeight = 0;
    for (const std::size_t i : order) {
        const Vec2i picture = pictures[i]->Size();
        // Four pictures of 100 by 100 give a row width of 208: the second ends at 204 and fits,
        // the third would end at 308 and starts a row at y 104.
        if (at.x > 0 && at.x + picture.x > rowWidth) at = {0, at.y + rowHeight + Gap};
        // The first in a row is its tallest, thanks to the sort.
        if (at.x == 0) rowHeight = picture.y;
        _corners[i] = at;
        size = glm::max(size, at + picture);
        at.x += picture.x + Gap;
    }
    if (size.x > LargestSide || size.y > LargestSide) throw std::runtime_error("the layers do not fit in one texture");

    _picture = Engine::Bitmap(glm::max(size, 1));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Engine::Bitmap& picture = *pictures[i];
        const auto rowBytes = std::size_t(picture.Size().x) * 4;
        for (int y = 0; y < picture.Size().y; ++y) {
            std::uint8_t* to = _picture.Data() + (std::size_t(_corners[i].y + y) * size.x + _corners[i].x) * 4;
            std::memcpy(to, picture.Data() + y * rowBytes, rowBytes);
        }
    }
}

}  // namespace Art
