#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

// The names of scoped enumerations with values from -1 to 62, read from the compiler's own spelling of a template
// argument, so that no list of names has to be kept in step with an enumeration.
namespace Engine {

namespace EnumDetail {

constexpr int Lowest = -1;
constexpr int Count = 64;

template <auto Value>
constexpr auto Spelling() {
    std::string_view text = __PRETTY_FUNCTION__;  // "... [with auto Value = Fruit::Pear]" or "... = (Fruit)7]"
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class Enum>
constexpr auto Names = []<int... I>(std::integer_sequence<int, I...>) {
    return std::array{Spelling<static_cast<Enum>(I + Lowest)>()...};
}
(std::make_integer_sequence<int, Count>());

}  // namespace EnumDetail

/// Empty for a value that has no name.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const int index = static_cast<int>(value) - EnumDetail::Lowest;
    return index >= 0 && index < EnumDetail::Count ? EnumDetail::Names<Enum>[index] : std::string_view();
}

/// Every named value, lowest first.
template <class Enum>
std::vector<Enum> EnumValues() {
    std::vector<Enum> values;
    for (int i = 0; i < EnumDetail::Count; ++i) {
        if (!EnumDetail::Names<Enum>[i].empty()) values.push_back(static_cast<Enum>(i + EnumDetail::Lowest));
    }
    return values;
}

/// The value with exactly this name.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (const Enum value : EnumValues<Enum>()) {
        if (EnumName(value) == name) return value;
    }
    return std::nullopt;
}

}  // namespace Engine
