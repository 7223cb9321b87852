/*
 * Fixes the palette at compile time and maps a character type to its colour with a plain switch.
 * The two orders hold types rather than colours, so code that walks them looks each colour up
 * through `CharacterTypeToColor`. A new character therefore needs a colour, a case in the switch
 * and a place in whichever order should show it.
 */
#pragma once

#include <array>

#include "characters/CharacterType.h"
#include "core/Core.h"

namespace TL {

/// The colour each character is shown in, and two orders to show them in.
class TintlingColours final {
public:
    // Everything here is static, so there is nothing to construct.
    TintlingColours() = delete;

    // The channels are red, green and blue, each from 0 to 255.
    static constexpr Color Red = Color::FromBytes(233, 22, 45);
    static constexpr Color Orange = Color::FromBytes(242, 130, 0);
    static constexpr Color Yellow = Color::FromBytes(255, 219, 40);
    static constexpr Color Green = Color::FromBytes(31, 184, 25);
    static constexpr Color Blue = Color::FromBytes(0, 123, 216);
    static constexpr Color Indigo = Color::FromBytes(59, 40, 199);
    static constexpr Color Violet = Color::FromBytes(118, 80, 229);
    static constexpr Color Purple = Color::FromBytes(143, 43, 231);
    // Black is a very dark grey and White stops at 236, 232, 223, so a comparison with pure black
    // or pure white matches neither.
    static constexpr Color Black = Color::FromBytes(35, 32, 31);
    static constexpr Color White = Color::FromBytes(236, 232, 223);
    static constexpr Color Cyan = Color::FromBytes(0, 196, 217);
    static constexpr Color Magenta = Color::FromBytes(251, 79, 217);
    static constexpr Color Brown = Color::FromBytes(127, 71, 32);
    static constexpr Color Pink = Color::FromBytes(244, 186, 187);
    // The greys lie between White and Black: the red channel runs 236, 176, 141, 90, 35 from White
    // through the three greys to Black. Changing one past its neighbour would break the
    // light-to-dark stretch of `ColorOrder`.
    static constexpr Color LightGrey = Color::FromBytes(176, 172, 182);
    static constexpr Color Grey = Color::FromBytes(141, 137, 131);
    static constexpr Color DarkGrey = Color::FromBytes(90, 88, 83);
    static constexpr Color DeepBlue = Color::FromBytes(45, 76, 141);
    static constexpr Color SkyBlue = Color::FromBytes(105, 208, 250);
    static constexpr Color Lime = Color::FromBytes(188, 235, 53);

    // Holds 18 of the types: `LightGrey` and `DarkGrey` appear only in `ColorOrder`, which has 20,
    // and `None` is in neither. The array's size is deduced from the list, so adding a type
    // changes the array's type as well, and an index valid in one order may be out of range in the
    // other.
    static constexpr std::array AppearenceOrder{CharacterType::Red,     CharacterType::Blue,     CharacterType::Yellow,
                                                CharacterType::Green,   CharacterType::Orange,   CharacterType::Purple,
                                                CharacterType::Black,   CharacterType::White,    CharacterType::Cyan,
                                                CharacterType::Magenta, CharacterType::Grey,     CharacterType::Pink,
                                                CharacterType::Brown,   CharacterType::Indigo,   CharacterType::Violet,
                                                CharacterType::SkyBlue, CharacterType::DeepBlue, CharacterType::Lime};
    /// Round the rainbow, then from light to dark.
    static constexpr std::array ColorOrder{
        CharacterType::Red,      CharacterType::Orange, CharacterType::Yellow,    CharacterType::Lime,
        CharacterType::Green,    CharacterType::Cyan,   CharacterType::Blue,      CharacterType::SkyBlue,
        CharacterType::DeepBlue, CharacterType::Indigo, CharacterType::Violet,    CharacterType::Purple,
        CharacterType::Magenta,  CharacterType::White,  CharacterType::LightGrey, CharacterType::Grey,
        CharacterType::DarkGrey, CharacterType::Black,  CharacterType::Brown,     CharacterType::Pink};

    /// `White` for `None` and for a value that names no character.
    static constexpr Color CharacterTypeToColor(CharacterType character) {
        switch (character) {
            case CharacterType::Red: return Red;
            case CharacterType::Orange: return Orange;
            case CharacterType::Yellow: return Yellow;
            case CharacterType::Green: return Green;
            case CharacterType::Blue: return Blue;
            case CharacterType::Indigo: return Indigo;
            case CharacterType::Violet: return Violet;
            case CharacterType::Purple: return Purple;
            case CharacterType::Black: return Black;
            case CharacterType::Cyan: return Cyan;
            case CharacterType::Magenta: return Magenta;
            case CharacterType::Brown: return Brown;
            case CharacterType::Pink: return Pink;
            case CharacterType::LightGrey: return LightGrey;
            case CharacterType::Grey: return Grey;
            case CharacterType::DarkGrey: return DarkGrey;
            case CharacterType::DeepBlue: return DeepBlue;
            case CharacterType::SkyBlue: return SkyBlue;
            case CharacterType::Lime: return Lime;
            // `White` has no case of its own and gets its colour here. Because a default exists,
            // compilers do not usually warn about a type without a case: it would simply show as
            // white.
            default: return White;
        }
    }
};

}  // namespace TL
