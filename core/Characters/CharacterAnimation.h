#pragma once

namespace Kelvara::Core::Characters {

/// Each name is also a trigger of the character's animator.
enum class CharacterAnimation {
    Idle,
    PopIn,
    PopOut,
    Move,
    Wave,
    Touch,
    Celebrate,
    ReactSuccess,
    ReactFail,
    Shape,
    Hide
};

enum class CharacterMoveDirection { Left = -1, None = 0, Right = 1 };

enum class CharacterTouchHeight { High = 1, Mid = 0, Low = -1 };

}  // namespace Kelvara::Core::Characters
