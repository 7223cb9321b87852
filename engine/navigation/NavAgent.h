#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace Engine {

/// Walks its object in straight lines, and never out of the walkable area.
class NavAgent final : public Component {
public:
    /// In the world. A point outside it stands for the nearest point within.
    Rect _walkableArea;
    /// Units a second.
    float _speed = 3;
    /// The walk ends this near to its destination.
    float _stoppingDistance = 0.02f;

    void SetDestination(Vec2 destination);
    /// Jumps there, and forgets the destination.
    void Warp(Vec2 position);

    bool HasPath() const { return _destination.has_value(); }
    /// 0 without a path.
    float RemainingDistance() const;
    Vec2 Velocity() const { return _velocity; }

protected:
    void OnUpdate() override;

private:
    Vec2 Position() const { return GetObject().WorldPosition(); }
    Vec2 NearestWalkable(Vec2 point) const { return glm::clamp(point, _walkableArea.min, _walkableArea.max); }
    void Halt();

    std::optional<Vec2> _destination;
    Vec2 _velocity{0, 0};
};

}  // namespace Engine
