#pragma once

#include <vector>

#include "engine/render/Bitmap.h"

namespace Engine {

class RenderTexture;

/// A picture as the GPU holds it: RGBA bytes with premultiplied alpha, bottom row first.
struct Texels {
    Vec2i size{0, 0};
    std::vector<std::uint8_t> bytes;
    /// Set by `Assign`: no pixel has any transparency.
    bool isOpaque = false;

    /// Both reuse the memory it has.
    void Assign(const Bitmap& picture);
    void ReadFrom(const RenderTexture& texture);
    /// With straight alpha, top row first; in the memory of `reuse` where that is of the same size.
    Bitmap ToBitmap(Bitmap reuse = {}) const;
    /// The next smaller mipmap.
    Texels Halved() const;
};

/// Adds mipmaps after the last of `levels`, down to one pixel.
void AddMipmaps(std::vector<Texels>& levels);

}  // namespace Engine
