#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/AssetLibrary.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/storage/JsonNode.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"

namespace Engine {

namespace {

// In font sizes. The baseline lies where capitals and digits look centred in their line.
constexpr float LineHeight = 1.3f;
constexpr float Baseline = 1.0f;

// Lines are rasterised somewhat larger than they are shown, and again only when they leave that range, so that text
// stays sharp without being redone in every frame while it grows or shrinks.
constexpr float Oversampling = 1.5f;
constexpr float LeastOversampling = 1.1f;
constexpr float MostOversampling = 2;
constexpr float SmallestPixelSize = 12;
constexpr float LargestPixelSize = 384;

float ScaleOf(const Matrix& world) {
    return std::max(glm::length(Vec2(world[0])), glm::length(Vec2(world[1])));
}

}  // namespace

struct Text::Cache {
    struct Line {
        std::string text;
        /// Where the line's picture is, once it has been drawn: in the atlas, or in a texture of its own if it is too
        /// large for that.
        PictureAtlas::Slot slot;
        std::unique_ptr<Texture> texture;
        /// In pixels.
        Vec2i size{0, 0};
        int pixelSize = 0;
        int baseline = 0;

        const Texture* Picture() const { return slot ? slot.GetTexture() : texture.get(); }
        Rect Uv() const { return slot ? slot.Uv() : Rect{{0, 0}, {1, 1}}; }
    };

    /// Wraps the text afresh, if anything that decides the lines has changed.
    void Refresh(const Text& owner) {
        if (!owner._font && !defaultFont) defaultFont = LoadFont("fonts/Regular");
        const std::shared_ptr<Font>& wantedFont = owner._font ? owner._font : *defaultFont;
        const float wantedWidth = owner._fontSize > 0 ? owner.GetObject().LocalRect().Size().x / owner._fontSize : 0;
        // A canvas that is fitted to a moving camera varies in the last digits of its size.
        if (font == wantedFont && text == owner._text && std::abs(width - wantedWidth) < 0.01f) return;

        font = wantedFont;
        text = owner._text;
        width = wantedWidth;
        lines.clear();
        if (!font) return;
        for (std::string& line : font->Wrap(text, width)) lines.push_back({std::move(line)});
    }

    /// The font size on the screen, in pixels, that lines should suit. Text that pops in or out is rasterised once, for
    /// its full size, and not for each that it passes through.
    float SizeToSuit(const Text& owner, const Matrix& world) {
        const float pixelsPerScale = owner._fontSize * App().ScreenSize().y / Camera::MainView().Size().y;
        const float shown = ScaleOf(world) * pixelsPerScale;
        const bool isSteady = std::abs(shown - std::exchange(lastShown, shown)) < 0.001f * shown;
        const Canvas* canvas = isSteady ? nullptr : owner.GetObject().GetInParents<Canvas>();
        return canvas ? std::max(shown, ScaleOf(canvas->GetObject().WorldMatrix()) * pixelsPerScale) : shown;
    }

    void Rasterise(Line& line, float shownSize) const {
        const auto sizeFor = [&](float oversampling) {
            return int(std::clamp(shownSize * oversampling, SmallestPixelSize, LargestPixelSize));
        };
        if (line.pixelSize >= sizeFor(LeastOversampling) && line.pixelSize <= sizeFor(MostOversampling)) return;
        line.pixelSize = sizeFor(Oversampling);
        const Font::Lettering lettering = font->Rasterise(line.text, line.pixelSize);
        line.baseline = lettering.baseline;
        line.size = lettering.picture.Size();
        line.slot = App().GetGraphics().Atlas().Place(lettering.picture);
        if (line.slot) {
            line.texture.reset();
        } else {
            if (!line.texture) line.texture = std::make_unique<Texture>(Bitmap());
            line.texture->SetPixels(lettering.picture);
        }
    }

    std::optional<std::shared_ptr<Font>> defaultFont;
    std::shared_ptr<Font> font;
    std::string text;
    /// In font sizes.
    float width = 0;
    std::vector<Line> lines;
    float lastShown = 0;
};

Text::Text() : _cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

float Text::PreferredHeight() {
    _cache->Refresh(*this);
    return float(_cache->lines.size()) * LineHeight * _fontSize;
}

void Text::Draw(DrawList& list, const Matrix& world) {
    const Rect area = GetObject().LocalRect();
    const Vec2 anchor = area.At(_alignment);
    const float top = anchor.y + PreferredHeight() * (1 - _alignment.y);

    const float shownSize = _cache->SizeToSuit(*this, world);

    for (int index = 0; Cache::Line & line : _cache->lines) {
        const float baseline = top - (float(index++) * LineHeight + Baseline) * _fontSize;
        if (line.text.empty()) continue;
        _cache->Rasterise(line, shownSize);
        const float unitsPerPixel = _fontSize / float(line.pixelSize);
        const Vec2 size = Vec2(line.size) * unitsPerPixel;
        const Vec2 topLeft{anchor.x - size.x * _alignment.x, baseline + float(line.baseline) * unitsPerPixel};
        list.AddQuad({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}}, world, line.Picture(), {},
                     line.Uv());
    }
}

std::shared_ptr<Font> LoadFont(const std::string& address) {
    try {
        return App().Assets().LoadNow<Font>(address);
    } catch (const DataError& error) {
        Log::Error("The font \"{}\" could not be loaded: {}", address, error.what());
        return nullptr;
    }
}

}  // namespace Engine
