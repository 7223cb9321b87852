/*
 * Polls the navigation agent on each update during a walk, to detect its end and to keep the
 * facing direction current.
 */
#include "app/content/Pathway/CharacterMovement.h"

namespace TL::World::Pathway {

namespace {

bool IsAtDestination(const NavAgent& agent) {
    return agent.RemainingDistance() <= agent._stoppingDistance;
}

}  // namespace

void CharacterMover::OnUpdate() {
    if (!_isMoving) return;
    const NavAgent& agent = *_pathwayData->characterNavAgent;
    // Being near enough is not sufficient: the agent must also have come to rest or have no path
    // left.
    if (IsAtDestination(agent) && (!agent.HasPath() || agent.Velocity() == Vec2(0))) {
        // Cleared before the event is raised, so a listener that starts another walk at once is
        // not overruled.
        _isMoving = false;
        _eventTargetReached->Raise();
    }
}

void CharacterFacingDirection::OnUpdate() {
    if (!_isMoving) return;
    const NavAgent& agent = *_pathwayData->characterNavAgent;
    const Vec2 velocity = agent.Velocity();
    // A velocity of (0, 3) on the way fits neither branch, so walking straight up or down keeps
    // the last direction.
    if (glm::length(velocity) < 0.01f || IsAtDestination(agent)) {
        ChangeDirection(CharacterMoveDirection::None);
    } else if (velocity.x != 0) {
        ChangeDirection(velocity.x > 0 ? CharacterMoveDirection::Right : CharacterMoveDirection::Left);
    }
}

}  // namespace TL::World::Pathway
