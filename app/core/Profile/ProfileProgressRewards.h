#pragma once

namespace TL::World::Core::Profiles {

/// Rewards for progress. They are not numbered as `CharacterType` is: go from one to the other by name.
enum class ProfileProgressRewards {
    None,
    Red,
    Orange,
    Yellow,
    Green,
    Blue,
    Indigo,
    Violet,
    Purple,
    Black,
    White,
    Cyan,
    Magenta,
    Brown,
    Pink,
    Grey,
    LightGrey,
    DarkGrey,
    SillyThings,
    SkyBlue,
    DeepBlue,
    Lime,
};

}  // namespace TL::World::Core::Profiles

namespace TL {
using namespace World::Core::Profiles;
}
