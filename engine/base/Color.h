#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// Red, green, blue and straight (not premultiplied) alpha, each from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
        return {float(red) / 255, float(green) / 255, float(blue) / 255, float(alpha) / 255};
    }
    /// An opaque colour from 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) {
        return FromBytes(int(rgb >> 16 & 255), int(rgb >> 8 & 255), int(rgb & 255));
    }
    /// Reads "#rrggbb" or "#rrggbbaa".
    static std::optional<Color> Parse(std::string_view text);

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

}  // namespace Engine
