#pragma once

#include "core/Characters/BasicCharacter.h"

namespace TL {

using Kelvara::Core::Characters::CharacterAnimation;
using Kelvara::Core::Characters::CharacterMoveDirection;
using Kelvara::Core::Characters::CharacterTouchHeight;

namespace Character {

/// A colour character: a `BasicCharacter` that can also tuck itself into a plain drop, its shape.
class TintlingCharacter final : public Kelvara::Core::Characters::BasicCharacter {
public:
    static constexpr std::string_view ANIMATOR_IS_SHAPE = "IsShape";

    /// The pose lasts until the next action.
    void PlayShape();
    void PlayIdle() override;
    bool isShape() const { return _isShape; }

protected:
    void PlayAnimation(CharacterAnimation animation, CharacterMoveDirection direction, float moveMagnitude) override;

private:
    /// The way out of the shape leads through idle.
    void CheckShapeState(CharacterAnimation animation);

    bool _isShape = false;
};

}  // namespace Character

using Character::TintlingCharacter;

}  // namespace TL
