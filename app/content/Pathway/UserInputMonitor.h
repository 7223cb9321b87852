#pragma once

#include "core/GameEvents/GameEvents.h"
#include "engine/render/Camera.h"

namespace TL::World::Pathway {

/// Reports presses on the ground, and where a finger that stays down has got to.
class UserInputMonitor final : public Component {
public:
    /// The seconds between two reports of a held finger.
    float _fingerMoveUpdateDelay = 0;
    GameEvent_Vector3* _eventUserInteraction = nullptr;

    /// Reports the point of the world that is under the finger.
    void TargetPositionSet();
    void ClearFingerRoutine() { StopRoutine(std::exchange(_fingerUpdateRoutine, {})); }

protected:
    void OnEnable() override { _cameraMain = Camera::Main(); }
    void OnUpdate() override;

private:
    Routine FollowFinger();

    RoutineId _fingerUpdateRoutine{};
    Ref<Camera> _cameraMain;
};

}  // namespace TL::World::Pathway
