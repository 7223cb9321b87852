#pragma once

#include "core/Core.h"

namespace TL::World {

/// Copies another object's local position, scale and rotation, after the animators have run.
class CharacterTransformFollower final : public Component {
public:
    Ref<Object> _transformToFollow;
    bool _ignorePosition = false;
    bool _ignoreScale = false;
    bool _ignoreRotation = false;
    /// x takes the followed y.
    bool _flipPositionX = false;
    /// y takes the followed x.
    bool _flipPositionY = false;
    Vec3 _positionOffset{0, 0, 0};

    /// What is ignored, or has nothing to follow, goes back to the identity.
    void UpdateTransform();

protected:
    void OnCreate() override { UpdateTransform(); }
    void OnLateUpdate() override;
};

}  // namespace TL::World
