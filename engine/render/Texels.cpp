/*
 * Converts pictures between straight alpha with the top row first and premultiplied alpha with the
 * bottom row first, and shrinks the latter into mipmaps. Both conversions flip and copy row by
 * row, and visit single pixels only in rows that are not wholly opaque. Halving averages
 * premultiplied bytes, so the colour of transparent pixels does not bleed into their neighbours.
 */
#include "engine/render/Texels.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Engine {

namespace {

/// The three source pixels under one pixel of a halved row or column, and their shares out of 256.
struct Footprint {
    std::array<std::size_t, 3> sources;
    std::array<unsigned, 3> shares;
};

/// An odd length is spread evenly, so that a picture neither shifts nor loses its edge as it shrinks.
Footprint FootprintOf(int index, int length) {
    // For the last index of an even length the third source would be one past the end, hence the
    // clamp.
    const auto source = [&](int offset) { return std::size_t(std::min(index * 2 + offset, length - 1)); };
    // Length 5 gives two pixels: index 0 takes shares 102, 103, 51 of pixels 0 to 2, and index 1
    // takes 51, 103, 102 of pixels 2 to 4. Length 1 puts all 256 on the third source, clamped to
    // pixel 0.
    const unsigned first = length % 2 == 0 ? 128 : 256 * (length / 2 - index) / length;
    const unsigned last = length % 2 == 0 ? 0 : 256 * (index + 1) / length;
    return {{source(0), source(1), source(2)}, {first, 256 - first - last, last}};
}

/// Whether every pixel of a row is opaque: far quicker to ask than to go through them one by one.
bool IsOpaque(const std::uint8_t* row, std::size_t length) {
    std::array<std::uint8_t, 16> common;
    common.fill(255);
    std::size_t at = 0;
    for (; at + common.size() <= length; at += common.size()) {
        for (std::size_t i = 0; i < common.size(); ++i) common[i] &= row[at + i];
    }
    for (; at < length; at += 4) common[3] &= row[at + 3];
    // Alpha is every fourth byte, so the other twelve are gathered but not asked about. An empty
    // row counts as opaque.
    return (common[3] & common[7] & common[11] & common[15]) == 255;
}

}  // namespace

void Texels::Assign(const Bitmap& picture) {
    size = picture.Size();
    const std::size_t stride = std::size_t(size.x) * 4;
    bytes.resize(stride * size.y);
    isOpaque = true;
    for (int y = 0; y < size.y && stride > 0; ++y) {
        std::uint8_t* row = &bytes[stride * y];
        std::memcpy(row, picture.Data() + stride * (size.y - 1 - y), stride);
        if (IsOpaque(row, stride)) continue;
        isOpaque = false;
        for (std::uint8_t* pixel = row; pixel != row + stride; pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 255) continue;
            // Rounds to the nearest: 200 at alpha 128 becomes 100.
            for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t((pixel[c] * alpha + 127) / 255);
        }
    }
}

Bitmap Texels::ToBitmap(Bitmap reuse) const {
    Bitmap picture = reuse.Size() == size ? std::move(reuse) : Bitmap(size);
    const std::size_t stride = std::size_t(size.x) * 4;
    for (int y = 0; y < size.y && stride > 0; ++y) {
        std::uint8_t* row = picture.Data() + stride * y;
        std::memcpy(row, &bytes[stride * (size.y - 1 - y)], stride);
        if (IsOpaque(row, stride)) continue;
        for (std::uint8_t* pixel = row; pixel != row + stride; pixel += 4) {
            const unsigned alpha = pixel[3];
            if (alpha == 255 || alpha == 0) continue;
            // Exact only up to rounding: 100 at alpha 128 gives 199, where 200 may have gone in.
            // The cap is for a colour byte greater than its alpha.
            for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t(std::min(255u, (pixel[c] * 255 + alpha / 2) / alpha));
        }
    }
    return picture;
}

Texels Texels::Halved() const {
    // `isOpaque` stays false in the result, so transparency has to be asked of the first level.
    Texels half{glm::max(size / 2, 1)};
    half.bytes.resize(std::size_t(half.size.x) * half.size.y * 4);
    std::vector<Footprint> columns;
    columns.reserve(std::size_t(half.size.x));
    for (int x = 0; x < half.size.x; ++x) columns.push_back(FootprintOf(x, size.x));

    // A pixel's four bytes are spread over the 16-bit lanes of one number, so that they are weighed all at once.
    constexpr std::uint64_t lanes = 0x00ff00ff00ff00ff, rounding = 0x0080008000800080;
    const auto weigh = [](const Footprint& footprint, auto pixelAt) {
        // The shares add up to 256, so a lane reaches at most 255 * 256 + 128 = 65408 and never
        // carries into the next.
        std::uint64_t sum = rounding + pixelAt(footprint.sources[0]) * footprint.shares[0] +
                            pixelAt(footprint.sources[1]) * footprint.shares[1];
        if (footprint.shares[2] > 0) sum += pixelAt(footprint.sources[2]) * footprint.shares[2];
        return sum >> 8 & lanes;
    };

    std::vector<std::uint64_t> blended(size.x);
    std::uint8_t* out = half.bytes.data();
    for (int y = 0; y < half.size.y; ++y) {
        const Footprint rows = FootprintOf(y, size.y);
        for (std::size_t x = 0; x < blended.size(); ++x) {
            blended[x] = weigh(rows, [&](std::size_t row) {
                std::uint32_t pixel = 0;
                std::memcpy(&pixel, &bytes[(row * size.x + x) * 4], 4);
                // From the lowest lane up this holds bytes 0, 2, 1 and 3; the shift by 24 after
                // the second weighing puts them back in order.
                return (pixel | std::uint64_t(pixel) << 24) & lanes;
            });
        }
        for (const Footprint& column : columns) {
            const std::uint64_t spread = weigh(column, [&](std::size_t x) { return blended[x]; });
            const auto pixel = std::uint32_t(spread | spread >> 24);
            std::memcpy(out, &pixel, 4);
            out += 4;
        }
    }
    return half;
}

// `levels` must not be empty. A side of 1 stays 1, so 5 by 2 is followed by 2 by 1 and 1 by 1.
void AddMipmaps(std::vector<Texels>& levels) {
    while (levels.back().size.x > 1 || levels.back().size.y > 1) levels.push_back(levels.back().Halved());
}

}  // namespace Engine
