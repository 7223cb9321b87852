/*
 * Moves the camera's object each frame part of the way towards the mean position of its living
 * targets, within the bounds.
 */
#include "engine/navigation/CameraFollow.h"

#include "engine/platform/Application.h"
#include "engine/render/Camera.h"

namespace Engine {

void CameraFollow::CentreOnTargets() {
    GetObject().SetWorldPosition(KeepInBounds(Goal()));
}

void CameraFollow::OnLateUpdate() {
    const Vec2 position = GetObject().WorldPosition();
    // Exponential, so the pace does not depend on the frame rate: 0.3 seconds at a smooth time of
    // 0.3 closes 63% of the gap.
    const float share = 1 - std::exp(-App().DeltaTime() / _smoothTime);
    // Kept in bounds twice: to slow down towards an end, and for a window that has just grown.
    GetObject().SetWorldPosition(KeepInBounds(glm::mix(position, KeepInBounds(Goal()), share)));
}

Vec2 CameraFollow::Goal() const {
    Vec2 sum{0, 0};
    int count = 0;
    for (const Ref<Object>& target : _targets) {
        if (!target) continue;
        sum += Vec2(target->WorldPosition());
        ++count;
    }
    return count > 0 ? sum / float(count) + _offset : Vec2(GetObject().WorldPosition());
}

Vec2 CameraFollow::KeepInBounds(Vec2 centre) const {
    // Bounds 20 wide and a view 8 wide leave 6 either way.
    const Vec2 room = glm::max(_bounds.Size() - GetObject().Get<Camera>()->View().Size(), 0.f) / 2.f;
    return glm::clamp(centre, _bounds.Centre() - room, _bounds.Centre() + room);
}

}  // namespace Engine
