#pragma once

namespace TL::World {

/// Every colour that can be poured or mixed. Each mix comes plain, dark and light.
enum class ColourMixingColourName {
    // clang-format off
    NoResult,
    Red, Yellow, Blue, Black, White,
    Orange, OrangeDark, OrangeLight,
    OrangeRed, OrangeRedDark, OrangeRedLight,
    OrangeYellow, OrangeYellowDark, OrangeYellowLight,
    Green, GreenDark, GreenLight,
    GreenYellow, GreenYellowDark, GreenYellowLight,
    GreenBlue, GreenBlueDark, GreenBlueLight,
    Purple, PurpleDark, PurpleLight,
    PurpleRed, PurpleRedDark, PurpleRedLight,
    PurpleBlue, PurpleBlueDark, PurpleBlueLight,
    Cyan, Magenta,
    CYMOrangeRed, CYMOrangeRedDark, CYMOrangeRedLight,
    CYMRed, CYMRedDark, CYMRedLight,
    CYMYellowOrange, CYMYellowOrangeDark, CYMYellowOrangeLight,
    CYMPurple, CYMPurpleDark, CYMPurpleLight,
    CYMPurpleCyan, CYMPurpleCyanDark, CYMPurpleCyanLight,
    CYMPurpleMagenta, CYMPurpleMagentaDark, CYMPurpleMagentaLight,
    // clang-format on
};

}  // namespace TL::World
