#pragma once

#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class Texture;

/// Small pictures made while the app runs, such as lines of text, gathered into a few large textures, so that many of
/// them can be drawn at once.
class PictureAtlas final {
public:
    /// The side of each texture.
    static constexpr int PageSide = 1024;

    class Page;

    /// A picture's room in the atlas, given back when the slot goes.
    class Slot final {
    public:
        Slot() = default;
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        ~Slot();

        explicit operator bool() const { return bool(_page); }
        const Texture* GetTexture() const;
        /// Where the picture lies in the texture.
        const Rect& Uv() const { return _uv; }

    private:
        friend class PictureAtlas;
        std::shared_ptr<Page> _page;
        /// In texels, from the bottom left, with the gap that keeps it from its neighbours.
        Vec2i _corner{0, 0}, _size{0, 0};
        Rect _uv;
    };

    /// Room for the picture, which is drawn into it. Empty when the picture is too large to share a texture.
    Slot Place(const Bitmap& picture);
    /// Gives the first page its room on the GPU, which a driver without a GPU clears, 4 MB at once, so that it need not
    /// hold up the frame that first shows a line of text.
    void Prepare();

private:
    std::vector<std::shared_ptr<Page>> _pages;
};

}  // namespace Engine
