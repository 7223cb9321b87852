/*
 * Breaks text into lines and draws a line into a bitmap, using SDL_ttf. Two faces open the same
 * file: `Wrap` measures with one at a fixed size, so its breaks do not depend on the pixel size
 * that `Rasterise` asks of the other. Each opens its file at first use and remembers a failure.
 */
#include "engine/ui/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace Engine {

namespace {

// Widths are taken at this size and divided by it, so a line of 320 pixels is 2.5 font sizes wide.
constexpr int MeasuringSize = 128;

// Bytes of the form 10xxxxxx continue a UTF-8 character and are skipped, so a break never splits
// one: from 0, a two-byte letter gives 2.
std::size_t NextCharacter(std::string_view text, std::size_t at) {
    do ++at;
    while (at < text.size() && (text[at] & 0xc0) == 0x80);
    return at;
}

}  // namespace

// Holds one open font and its share of the library's start count: each `TTF_Init` that succeeds is
// matched by one `TTF_Quit`, after the font is closed. A copy would close the font twice.
class Font::Face final {
public:
    explicit Face(std::filesystem::path file) : _file(std::move(file)) {}
    Face(const Face&) = delete;

    ~Face() {
        if (_font) TTF_CloseFont(_font);
        if (_started) TTF_Quit();
    }

    /// Null when the file cannot be opened.
    TTF_Font* AtSize(int pixelSize) {
        // Size 0 marks a face not yet opened, so callers must ask for more than 0. After a failed
        // opening the size is set and the font null, so later calls return null without trying or
        // logging again.
        if (_pixelSize == 0) {
            _started = TTF_Init() == 0;
            _font = TTF_OpenFont(_file.c_str(), pixelSize);
            if (!_font) Log::Error("The font {} cannot be opened: {}", _file.string(), TTF_GetError());
            // Hinting would make a line's width depend on the screen.
            if (_font) TTF_SetFontHinting(_font, TTF_HINTING_NONE);
        } else if (_font && pixelSize != _pixelSize) {
            TTF_SetFontSize(_font, pixelSize);
        }
        _pixelSize = pixelSize;
        return _font;
    }

private:
    std::filesystem::path _file;
    TTF_Font* _font = nullptr;
    int _pixelSize = 0;
    bool _started = false;
};

// `_measuring` is declared first and so is initialised first; it must copy the path, as `_drawing`
// then moves it away.
Font::Font(std::filesystem::path file)
    : _measuring(std::make_unique<Face>(file)), _drawing(std::make_unique<Face>(std::move(file))) {}

// Defined here because destroying the pointers needs the complete `Face`.
Font::~Font() = default;

std::vector<std::string> Font::Wrap(std::string_view text, float width) {
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further newline the count is too large and `substr` stops at the end. "a\n\nb"
        // gives three lines, the middle one empty, while a newline at the very end adds none.
        std::string_view rest = text.substr(start, text.find('\n', start) - start);
        start += rest.size() + 1;
        // The body runs at least once, so that an empty paragraph still yields its empty line.
        do {
            const std::size_t length = width > 0 ? FirstLineLength(rest, width) : rest.size();
            lines.emplace_back(rest.substr(0, length));
            // The spaces at a break belong to neither line: "one two" broken after 3 bytes goes on
            // at 4.
            rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(' ', length)));
        } while (!rest.empty());
    }
    return lines;
}

std::size_t Font::FirstLineLength(std::string_view paragraph, float width) {
    // Grows the length step by step while the next step still fits, starting from a length that is
    // accepted unmeasured.
    const auto longestThatFits = [&](std::size_t length, auto next) {
        while (length < paragraph.size() && WidthOf(paragraph.substr(0, next(length))) <= width) length = next(length);
        return length;
    };
    // Searching from `at + 1` passes the space where the last word ended: in "one two" the steps
    // are 0, 3 and 7.
    const auto afterWord = [&](std::size_t at) { return std::min(paragraph.size(), paragraph.find(' ', at + 1)); };
    const auto afterCharacter = [&](std::size_t at) { return NextCharacter(paragraph, at); };

    // This is 0 when even the first word is too wide. The fallback then starts from one whole
    // character, so `Wrap` moves on even if that alone does not fit.
    const std::size_t words = longestThatFits(0, afterWord);
    // A word that is wider than the line, such as a web address, is broken wherever it must be.
    return words > 0 || paragraph.empty() ? words : longestThatFits(afterCharacter(0), afterCharacter);
}

float Font::WidthOf(std::string_view line) {
    int width = 0;
    // Without a font each width is 0, so only newlines break the text.
    if (TTF_Font* font = _measuring->AtSize(MeasuringSize))
        TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr);
    return float(width) / MeasuringSize;
}

Font::Lettering Font::Rasterise(const std::string& line, int pixelSize) {
    TTF_Font* font = _drawing->AtSize(pixelSize);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        font ? TTF_RenderUTF8_Shaded(font, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}) : nullptr,
        SDL_FreeSurface);
    if (!surface) return {};

    // Each pixel of a shaded surface is one byte: how much of it the letters cover.
    const auto row = [&](int y) {
        // Rows lie `pitch` bytes apart, which can be more than the width.
        return std::span(static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch,
                         surface->w);
    };
    const auto isClear = [&](int y) { return std::ranges::none_of(row(y), std::identity()); };
    // Clear rows are cut off above and below. If all are clear, the two meet and only the rim is
    // left.
    int top = 0, bottom = surface->h;
    while (top < bottom && isClear(top)) ++top;
    while (top < bottom && isClear(bottom - 1)) --bottom;

    // A clear rim keeps the outermost strokes as smooth as the rest.
    constexpr int rim = 2;
    // The ascent counts from the surface's top, so the rows cut there are taken off and the rim
    // added: 30 with 8 rows cut gives 24.
    Lettering lettering{Bitmap(Vec2i(surface->w, bottom - top) + 2 * rim, Color::White().WithAlpha(0)),
                        TTF_FontAscent(font) - top + rim};
    for (int y = top; y < bottom; ++y) {
        // The bitmap is white already, so only the fourth byte of each pixel, its alpha, is set.
        std::uint8_t* pixel =
            lettering.picture.Data() + (std::size_t(y - top + rim) * lettering.picture.Size().x + rim) * 4;
        for (const std::uint8_t coverage : row(y)) {
            pixel[3] = coverage;
            pixel += 4;
        }
    }
    return lettering;
}

}  // namespace Engine
