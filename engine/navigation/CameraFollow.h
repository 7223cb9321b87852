#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace Engine {

/// Makes the camera on its object glide after the middle of its targets.
class CameraFollow final : public Component {
public:
    std::vector<Ref<Object>> _targets;
    /// From the targets to the centre of the view.
    Vec2 _offset{0, 0};
    /// The view stays inside this part of the world, and is centred on it along an axis where it does not fit.
    Rect _bounds;
    /// The seconds in which the camera closes about two thirds of a gap.
    float _smoothTime = 0.3f;

    /// Jumps to where the camera would come to rest.
    void CentreOnTargets();

protected:
    void OnLateUpdate() override;

private:
    Vec2 Goal() const;
    Vec2 KeepInBounds(Vec2 centre) const;
};

}  // namespace Engine
