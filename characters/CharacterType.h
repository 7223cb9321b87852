#pragma once

namespace TL {

/// The colour of a character and of its pathway, in pathway order.
enum class CharacterType {
    None,
    Red,
    Blue,
    Yellow,
    Green,
    Orange,
    Purple,
    Indigo,
    Violet,
    Black,
    White,
    LightGrey,
    Grey,
    DarkGrey,
    Pink,
    Brown,
    Cyan,
    Magenta,
    DeepBlue,
    SkyBlue,
    Lime,
};

}  // namespace TL
