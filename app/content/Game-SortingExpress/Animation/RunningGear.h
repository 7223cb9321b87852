#pragma once

#include <vector>

#include "core/Core.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::Game::SortingExpress {

/// Turns the wheels, works the coupling rod and makes steam by how far its object has moved.
class RunningGear final : public Component {
public:
    struct Wheel {
        Ref<Object> object;
        float radius = 1;
    };

    std::vector<Wheel> _wheels;
    /// Goes round its parent's origin in step with a wheel of `_drivingRadius`.
    Ref<Object> _rod;
    float _drivingRadius = 1;
    Ref<ParticleSystem> _steam;

protected:
    void OnLateUpdate() override;

private:
    float _lastX = 0;
};

}  // namespace TL::World::Game::SortingExpress
