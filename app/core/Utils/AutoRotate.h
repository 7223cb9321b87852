#pragma once

#include "core/Core.h"

namespace TL::World {

/// Turns its object clockwise, for ever.
class AutoRotate final : public Component {
public:
    /// Degrees a second.
    int _rotationSpeed = 0;

protected:
    void OnCreate() override { _isRotating = true; }
    void OnUpdate() override {
        float& rotation = GetObject()._rotation;
        if (_isRotating) rotation = std::fmod(rotation - App().DeltaTime() * float(_rotationSpeed), 360.f);
    }

private:
    bool _isRotating = false;
};

}  // namespace TL::World
