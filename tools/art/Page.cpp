#include "tools/art/Page.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Art {

namespace {

using Engine::Bitmap;
using Engine::Vec2i;

constexpr int FewestRegions = 12;
constexpr int MostRegions = 40;
/// In pixels. A smaller scrap is too small to aim at, and takes the colour of the regions around it.
constexpr std::size_t SmallestRegion = 400;
/// The darkest channel of the ink, and so what counts as fully opaque.
constexpr int InkLevel = 0x26;

/// For each pixel, its region from 1 up.
using Labels = std::vector<std::uint8_t>;

template <class Visit>
void ForEachNeighbour(Vec2i size, int pixel, Visit visit) {
    const int x = pixel % size.x;
    if (x > 0) visit(pixel - 1);
    if (x + 1 < size.x) visit(pixel + 1);
    if (pixel >= size.x) visit(pixel - size.x);
    if (pixel + size.x < size.x * size.y) visit(pixel + size.x);
}

/// Takes the white out of a pixel, keeping the ink's own colour in its soft edges.
void LiftOffPaper(std::uint8_t* pixel) {
    const int darkness = 255 - std::min({pixel[0], pixel[1], pixel[2]});
    const int cover = std::min(255, darkness * 255 / (255 - InkLevel));
    for (int c = 0; c < 3; ++c) pixel[c] = cover == 0 ? 0 : std::uint8_t(255 - (255 - pixel[c]) * 255 / cover);
    pixel[3] = std::uint8_t(cover * pixel[3] / 255);
}

/// Labels the areas that the lines enclose, and returns how many there are.
int LabelRegions(const Bitmap& outline, const Bitmap& mask, Labels& labels) {
    std::vector<bool> open(labels.size());
    for (std::size_t i = 0; i < open.size(); ++i)
        open[i] = outline.Data()[i * 4 + 3] < 128 && mask.Data()[i * 4 + 3] > 0;

    int count = 0;
    std::vector<int> area;
    const auto take = [&](int pixel) {
        if (!open[pixel]) return;
        open[pixel] = false;
        area.push_back(pixel);
    };
    for (int seed = 0; seed < int(open.size()); ++seed) {
        area.clear();
        take(seed);
        for (std::size_t i = 0; i < area.size(); ++i) ForEachNeighbour(outline.Size(), area[i], take);
        if (area.size() < SmallestRegion) continue;
        ++count;
        for (const int pixel : area) labels[pixel] = std::uint8_t(count);
    }
    return count;
}

/// Grows all regions at one pace until they cover the paper.
void SpreadUnderLines(const Bitmap& mask, Labels& labels) {
    std::vector<int> queue;
    for (int pixel = 0; pixel < int(labels.size()); ++pixel) {
        if (labels[pixel] != 0) queue.push_back(pixel);
    }
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const std::uint8_t label = labels[queue[i]];
        ForEachNeighbour(mask.Size(), queue[i], [&](int pixel) {
            if (labels[pixel] != 0 || mask.Data()[pixel * 4 + 3] == 0) return;
            labels[pixel] = label;
            queue.push_back(pixel);
        });
    }
}

}  // namespace

Page::Page(const Bitmap& drawing) : _outline(drawing), _mask(drawing), _regions(drawing.Size()) {
    Labels labels(std::size_t(drawing.Size().x) * drawing.Size().y);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        LiftOffPaper(_outline.Data() + i * 4);
        std::fill_n(_mask.Data() + i * 4, 3, 255);
    }

    const int count = LabelRegions(_outline, _mask, labels);
    if (count < FewestRegions || count > MostRegions) {
        throw std::runtime_error(
            fmt::format("a page needs {} to {} regions, and this has {}", FewestRegions, MostRegions, count));
    }
    SpreadUnderLines(_mask, labels);

    for (std::size_t i = 0; i < labels.size(); ++i) {
        _regions.Data()[i * 4] = std::uint8_t(labels[i] * (255 / MostRegions));
        _regions.Data()[i * 4 + 3] = labels[i] == 0 ? 0 : 255;
    }
}

}  // namespace Art
