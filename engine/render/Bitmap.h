#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

namespace Engine {

/// A picture in memory, as image files hold it: RGBA bytes with straight alpha, top row first.
class Bitmap final {
public:
    Bitmap() = default;
    explicit Bitmap(Vec2i size, Color fill = Color::Clear());

    /// From PNG or JPG; nothing when the picture is missing or damaged.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    /// The same from a file, which must be a plain one.
    static std::optional<Bitmap> Load(const std::filesystem::path& path);
    /// A PNG alone, of at most `largest` pixels across and down. One whose header declares more is refused before any
    /// of it is decoded, since it could ask for any amount of memory.
    static std::optional<Bitmap> LoadPng(const std::filesystem::path& path, Vec2i largest);
    /// How hard PNG encoding works: fast enough for a frame, or for the smallest file, as for what ships.
    enum class Effort { Fast, Smallest };
    std::string EncodePng(Effort effort = Effort::Fast) const;
    std::string EncodeJpg(int quality) const;

    Vec2i Size() const { return _size; }
    std::uint8_t* Data() { return _bytes.data(); }
    const std::uint8_t* Data() const { return _bytes.data(); }
    /// Counted from the top left corner.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);

    Bitmap Cropped(Vec2i topLeft, Vec2i size) const;
    /// Smoothly, with no dark fringes.
    Bitmap Resized(Vec2i size) const;

private:
    Vec2i _size{0, 0};
    std::vector<std::uint8_t> _bytes;
};

}  // namespace Engine
