/*
 * Turns hex text into a colour, or nothing if a character after the # is not a hex digit.
 */
#include "engine/base/Color.h"

#include <charconv>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t digits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    // With eight digits the low byte is alpha: 80 gives 128 / 255.
    return text.size() == 7 ? FromHex(digits) : FromHex(digits >> 8).WithAlpha(float(digits & 255) / 255);
}

}  // namespace Engine
