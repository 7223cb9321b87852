/*
 * Copies another object's local position, scale and rotation in each late update, with 0, 1 and 0
 * standing in for ignored parts.
 */
#include "app/core/Character/CharacterTransformFollower.h"

namespace TL::World {

void CharacterTransformFollower::UpdateTransform() {
    const Object* followed = _transformToFollow.Get();
    const Vec3 from = followed && !_ignorePosition ? followed->_position : Vec3(0);

    Object& self = GetObject();
    // Flipping swaps axes, not signs: with both flags set, (2, 5) becomes (5, 2) before the
    // offset.
    self._position = Vec3(_flipPositionX ? from.y : from.x, _flipPositionY ? from.x : from.y, from.z) + _positionOffset;
    self._scale = followed && !_ignoreScale ? followed->_scale : Vec2(1);
    self._rotation = followed && !_ignoreRotation ? followed->_rotation : 0;
}

void CharacterTransformFollower::OnLateUpdate() {
    if (_transformToFollow) UpdateTransform();
}

}  // namespace TL::World
