// The art tool compiles this file on its own, so it may use nothing else of the engine but headers.
#include "engine/render/Bitmap.h"

#include <SDL_image.h>
#include <glm/vec4.hpp>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// SDL_image would start its codecs by itself, but not safely from two threads at once.
void StartCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::uint8_t ToByte(float share) {
    return std::uint8_t(std::clamp(share, 0.f, 1.f) * 255 + 0.5f);  // NOLINT(*-roundings): never negative
}

std::size_t Offset(Vec2i size, int x, int y) {
    return (std::size_t(y) * size.x + x) * 4;
}

/// What `save` writes for the picture; empty when it fails.
template <class Save>
std::string Write(const Bitmap& picture, Save save) {
    StartCodecs();
    const Vec2i size = picture.Size();
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(picture.Data()), size.x, size.y,
                                                             32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || size.x == 0 || size.y == 0) return {};

    std::string bytes;
    SDL_RWops sink{};
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t itemSize, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), itemSize * count);
        return count;
    };
    sink.seek = [](SDL_RWops* self, Sint64, int) {
        return Sint64(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    return save(surface.get(), &sink) == 0 ? bytes : std::string();
}

/// Pictures are saved while a child paints, and SDL_image's settings would take several frames over one. Runs of
/// equal differences suit flat colour well, at a fraction of the cost. What ships is worth every filter and the
/// tightest compression, once.
bool WritePng(png_structp png, png_infop info, const Bitmap& picture, Bitmap::Effort effort, std::string& bytes) {
    if (setjmp(png_jmpbuf(png))) return false;
    const auto append = [](png_structp self, png_bytep data, std::size_t size) {
        static_cast<std::string*>(png_get_io_ptr(self))->append(reinterpret_cast<const char*>(data), size);
    };
    png_set_write_fn(png, &bytes, append, [](png_structp) {});
    if (effort == Bitmap::Effort::Fast) {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
        png_set_compression_strategy(png, Z_RLE);
    } else {
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        png_set_compression_level(png, Z_BEST_COMPRESSION);
    }
    png_set_IHDR(png, info, picture.Size().x, picture.Size().y, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.Size().y; ++y) png_write_row(png, picture.Data() + Offset(picture.Size(), 0, y));
    png_write_end(png, nullptr);
    return true;
}

/// The source pixels that make one pixel of a resized row or column.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

/// A tent filter, widened when shrinking so that every source pixel counts.
std::vector<Taps> TentFilter(int from, int to) {
    const float step = float(from) / float(to);
    const float radius = std::max(step, 1.f);
    std::vector<Taps> filter(to);
    for (int i = 0; i < to; ++i) {
        const float centre = (float(i) + 0.5f) * step - 0.5f;
        Taps& taps = filter[i];
        taps.first = std::max(0, int(std::ceil(centre - radius)));
        float total = 0;
        for (int source = taps.first; source <= std::min(from - 1, int(centre + radius)); ++source) {
            total += taps.weights.emplace_back(std::max(0.f, radius - std::abs(float(source) - centre)));
        }
        for (float& weight : taps.weights) weight /= total;
    }
    return filter;
}

std::optional<std::string> ReadPlainFile(const std::filesystem::path& path) {
    // Opening a named pipe would wait until something wrote to it.
    if (std::error_code error; !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

/// What the header of a PNG says, which comes first: the signature, then the size in the header chunk.
std::optional<Vec2i> PngSize(std::string_view bytes) {
    constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    if (bytes.size() < 24 || !bytes.starts_with(signature) || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
        return int(std::min<std::uint32_t>(value, INT_MAX));
    };
    return Vec2i(number(16), number(20));
}

}  // namespace

Bitmap::Bitmap(Vec2i size, Color fill) : _size(glm::max(size, 0)), _bytes(Offset(_size, 0, _size.y)) {
    if (fill == Color::Clear() || _bytes.empty()) return;
    SetPixel(0, 0, fill);
    for (std::size_t i = 4; i < _bytes.size(); i += 4) std::memcpy(&_bytes[i], _bytes.data(), 4);
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!source) return std::nullopt;
    StartCodecs();
    Surface surface(nullptr, SDL_FreeSurface);
    if (IMG_isPNG(source)) {
        // SDL_image does not notice the end of a PNG that was cut short, and decodes whatever is in its buffer.
        if (bytes.rfind("IEND") != bytes.npos) surface.reset(IMG_LoadPNG_RW(source));
    } else if (IMG_isJPG(source)) {
        surface.reset(IMG_LoadJPG_RW(source));
    }
    SDL_RWclose(source);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap picture({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch;
        std::memcpy(picture.Data() + Offset(picture.Size(), 0, y), row, std::size_t(surface->w) * 4);
    }
    return picture;
}

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& path) {
    const auto bytes = ReadPlainFile(path);
    return bytes ? Decode(*bytes) : std::nullopt;
}

std::optional<Bitmap> Bitmap::LoadPng(const std::filesystem::path& path, Vec2i largest) {
    const auto bytes = ReadPlainFile(path);
    const auto size = bytes ? PngSize(*bytes) : std::nullopt;
    if (!size || size->x > largest.x || size->y > largest.y) return std::nullopt;
    return Decode(*bytes);
}

std::string Bitmap::EncodePng(Effort effort) const {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    const bool written = info && !_bytes.empty() && WritePng(png, info, *this, effort, bytes);
    png_destroy_write_struct(&png, &info);
    return written ? std::move(bytes) : std::string();
}

std::string Bitmap::EncodeJpg(int quality) const {
    // A JPG has no alpha, so the picture is laid on white paper.
    Bitmap flat = *this;
    for (std::size_t i = 0; i < flat._bytes.size(); i += 4) {
        std::uint8_t* pixel = &flat._bytes[i];
        for (int c = 0; c < 3; ++c) pixel[c] = std::uint8_t(255 - (255 - pixel[c]) * pixel[3] / 255);
        pixel[3] = 255;
    }
    return Write(flat,
                 [=](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

Color Bitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return Color::Clear();
    const std::uint8_t* pixel = &_bytes[Offset(_size, x, y)];
    return Color::FromBytes(pixel[0], pixel[1], pixel[2], pixel[3]);
}

void Bitmap::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) return;
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&_bytes[Offset(_size, x, y)], pixel, 4);
}

Bitmap Bitmap::Cropped(Vec2i topLeft, Vec2i size) const {
    Bitmap part(size);
    const Vec2i from = glm::max(topLeft, 0);
    const Vec2i to = glm::min(topLeft + size, _size);
    for (int y = from.y; y < to.y && from.x < to.x; ++y) {
        std::memcpy(&part._bytes[Offset(size, from.x - topLeft.x, y - topLeft.y)], &_bytes[Offset(_size, from.x, y)],
                    std::size_t(to.x - from.x) * 4);
    }
    return part;
}

Bitmap Bitmap::Resized(Vec2i size) const {
    if (size == _size) return *this;
    Bitmap resized(size);
    if (_bytes.empty() || resized._bytes.empty()) return resized;

    const std::vector<Taps> across = TentFilter(_size.x, size.x);
    const std::vector<Taps> down = TentFilter(_size.y, size.y);
    // Colours are weighted by their alpha, so that what is transparent does not darken its neighbours.
    std::vector<glm::vec4> row(_size.x);
    for (int y = 0; y < size.y; ++y) {
        std::ranges::fill(row, glm::vec4(0));
        const std::uint8_t* pixel = &_bytes[Offset(_size, 0, down[y].first)];
        for (const float weight : down[y].weights) {
            for (glm::vec4& sum : row) {
                sum += glm::vec4(pixel[0], pixel[1], pixel[2], 1) * (weight * float(pixel[3]));
                pixel += 4;
            }
        }
        for (int x = 0; x < size.x; ++x) {
            glm::vec4 sum(0);
            int source = across[x].first;
            for (const float weight : across[x].weights) sum += row[source++] * weight;
            if (sum.a <= 0) continue;
            const glm::vec4 straight = sum / (sum.a * 255);
            resized.SetPixel(x, y, {straight.r, straight.g, straight.b, sum.a / 255});
        }
    }
    return resized;
}

}  // namespace Engine
