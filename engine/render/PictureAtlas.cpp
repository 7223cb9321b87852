#include "engine/render/PictureAtlas.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "engine/render/Texture.h"
#include "engine/render/TextureStorage.h"

namespace Engine {

namespace {

/// A picture larger than this either way has a texture of its own.
constexpr Vec2i LargestShared{PictureAtlas::PageSide, PictureAtlas::PageSide / 4};
/// Rows are made in steps of this many texels, so that lines of about the same height share them.
constexpr int RowStep = 8;
/// Clear texels around each picture, so that smoothing at its edges takes nothing from its neighbours.
constexpr int Gap = 1;

}  // namespace

/// One texture, filled row by row. A row keeps its height until the whole page is empty again. What lies outside the
/// pictures' rooms is never shown, and so is never cleared.
class PictureAtlas::Page final {
public:
    Page() : _texture(Texture::Unset(Vec2i(PageSide))) {}

    const Texture& GetTexture() const { return *_texture; }

    /// The bottom left corner of room for `size` texels, if there is any.
    std::optional<Vec2i> Reserve(Vec2i size) {
        const int height = (size.y + RowStep - 1) / RowStep * RowStep;
        Row* best = nullptr;
        Span* bestSpan = nullptr;
        for (Row& row : _rows) {
            if (row.height < height || row.height > height + height / 4 + RowStep) continue;
            if (best && best->height <= row.height) continue;
            const auto span = std::ranges::find_if(row.free, [&](const Span& free) { return free.width >= size.x; });
            if (span == row.free.end()) continue;
            best = &row;
            bestSpan = &*span;
        }
        if (!best) {
            if (_top + height > PageSide) return std::nullopt;
            best = &_rows.emplace_back(Row{_top, height, {{0, PageSide}}});
            bestSpan = &best->free.front();
            _top += height;
        }
        const Vec2i corner{bestSpan->x, best->y};
        bestSpan->x += size.x;
        bestSpan->width -= size.x;
        if (bestSpan->width == 0) best->free.erase(best->free.begin() + (bestSpan - best->free.data()));
        ++_used;
        return corner;
    }

    void Release(Vec2i corner, Vec2i size) {
        const auto row = std::ranges::find(_rows, corner.y, &Row::y);
        if (row == _rows.end()) return;
        auto& free = row->free;
        const auto next = std::ranges::find_if(free, [&](const Span& span) { return span.x > corner.x; });
        const auto added = free.insert(next, {corner.x, size.x});
        // Joins it to its neighbours.
        if (added + 1 != free.end() && added->x + added->width == (added + 1)->x) {
            added->width += (added + 1)->width;
            free.erase(added + 1);
        }
        if (added != free.begin() && (added - 1)->x + (added - 1)->width == added->x) {
            (added - 1)->width += added->width;
            free.erase(added);
        }
        if (--_used == 0) {
            _rows.clear();
            _top = 0;
        }
    }

    /// Draws over the whole of a picture's room, so that nothing of what was there before is left in its gap.
    void Draw(const Bitmap& picture, Vec2i corner) {
        Bitmap framed(picture.Size() + 2 * Gap);
        const std::size_t stride = std::size_t(picture.Size().x) * 4, framedStride = std::size_t(framed.Size().x) * 4;
        for (int y = 0; y < picture.Size().y; ++y) {
            std::memcpy(framed.Data() + framedStride * (y + Gap) + Gap * 4, picture.Data() + stride * y, stride);
        }
        _texture->SetPart(framed, corner);
    }

private:
    struct Span {
        int x = 0, width = 0;
    };
    struct Row {
        int y = 0, height = 0;
        /// In order, and never touching.
        std::vector<Span> free;
    };

    std::unique_ptr<Texture> _texture;
    std::vector<Row> _rows;
    int _top = 0;
    int _used = 0;
};

PictureAtlas::Slot::Slot(Slot&& other) noexcept
    : _page(std::move(other._page)), _corner(other._corner), _size(other._size), _uv(other._uv) {}

PictureAtlas::Slot& PictureAtlas::Slot::operator=(Slot&& other) noexcept {
    if (this == &other) return *this;
    if (_page) _page->Release(_corner, _size);
    _page = std::move(other._page);
    _corner = other._corner;
    _size = other._size;
    _uv = other._uv;
    return *this;
}

PictureAtlas::Slot::~Slot() {
    if (_page) _page->Release(_corner, _size);
}

const Texture* PictureAtlas::Slot::GetTexture() const {
    return _page ? &_page->GetTexture() : nullptr;
}

void PictureAtlas::Prepare() {
    if (!_pages.empty()) return;
    _pages.push_back(std::make_shared<Page>());
    _pages.front()->GetTexture().GetStorage().SendWaiting();
}

PictureAtlas::Slot PictureAtlas::Place(const Bitmap& picture) {
    const Vec2i size = picture.Size() + 2 * Gap;
    Slot slot;
    if (picture.Size().x <= 0 || picture.Size().y <= 0 || size.x > LargestShared.x || size.y > LargestShared.y) {
        return slot;
    }
    std::optional<Vec2i> corner;
    for (const auto& page : _pages) {
        if ((corner = page->Reserve(size))) {
            slot._page = page;
            break;
        }
    }
    if (!corner) {
        slot._page = _pages.emplace_back(std::make_shared<Page>());
        corner = slot._page->Reserve(size);
    }
    // Pages that hold nothing more are let go, but for one to start the next.
    std::erase_if(_pages,
                  [&](const std::shared_ptr<Page>& page) { return page.use_count() == 1 && page != _pages.front(); });
    slot._corner = *corner;
    slot._size = size;
    const Vec2 inner = Vec2(*corner + Gap);
    slot._uv = {inner / float(PageSide), (inner + Vec2(picture.Size())) / float(PageSide)};
    slot._page->Draw(picture, *corner);
    return slot;
}

}  // namespace Engine
