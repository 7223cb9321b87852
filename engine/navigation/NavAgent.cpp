/*
 * Steps the object straight towards a destination clamped to the walkable area, and halts once it
 * is near enough.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/platform/Application.h"

namespace Engine {

void NavAgent::SetDestination(Vec2 destination) {
    _destination = NearestWalkable(destination);
}

void NavAgent::Warp(Vec2 position) {
    GetObject().SetWorldPosition(NearestWalkable(position));
    Halt();
}

float NavAgent::RemainingDistance() const {
    return _destination ? glm::distance(Position(), *_destination) : 0;
}

void NavAgent::OnUpdate() {
    const float remaining = RemainingDistance();
    // Without a destination the distance is 0, so this returns before the destination is read.
    if (remaining <= _stoppingDistance) return Halt();

    const Vec2 heading = (*_destination - Position()) / remaining;
    _velocity = heading * _speed;
    // The smaller of the two keeps a long frame from overshooting.
    GetObject().SetWorldPosition(Position() + heading * std::min(remaining, _speed * App().DeltaTime()));
}

void NavAgent::Halt() {
    _destination.reset();
    _velocity = {0, 0};
}

}  // namespace Engine
