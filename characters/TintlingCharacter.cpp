/*
 * Adds the shape pose to the basic character's animations. Requests for an animation pass through
 * `PlayAnimation`, which settles the shape state before it sets off the new animation.
 */
#include "characters/TintlingCharacter.h"

namespace TL::Character {

void TintlingCharacter::PlayShape() {
    ResetAnimator();
    _isShape = true;
    _animator->SetBool(ANIMATOR_IS_SHAPE, true);
    PlayAnimation(CharacterAnimation::Shape, CharacterMoveDirection::None, 0);
}

void TintlingCharacter::PlayIdle() {
    _isShape = false;
    BasicCharacter::PlayIdle();
}

void TintlingCharacter::PlayAnimation(CharacterAnimation animation, CharacterMoveDirection direction,
                                      float moveMagnitude) {
    PrepareAnimation(direction, moveMagnitude);
    CheckShapeState(animation);
    TriggerAnimation(animation, direction);
}

void TintlingCharacter::CheckShapeState(CharacterAnimation animation) {
    // Outside the shape, the flag and the triggers are left alone.
    if (currentAnimationState() != CharacterAnimation::Shape) return;
    _isShape = animation == CharacterAnimation::Shape;
    // Idle and Hide are triggered directly; anything else gets an idle trigger ahead of its own.
    if (animation != CharacterAnimation::Idle && animation != CharacterAnimation::Hide) {
        _animator->SetTrigger(EnumName(CharacterAnimation::Idle));
    }
}

}  // namespace TL::Character
