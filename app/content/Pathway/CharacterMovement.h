/*
 * Two components that idle until OnEvent_HeadTowardsTarget and then follow the same agent through
 * PathwayData. The mover stops by itself once it has raised its event, whereas the facing
 * component runs on until OnEvent_TargetReached is called.
 */
#pragma once

#include "app/content/Pathway/Data/PathwayData.h"

namespace TL::World::Pathway {

/// Tells when the character's walk has ended.
class CharacterMover final : public Component {
public:
    // This and its characterNavAgent must be set before a walk starts, as OnUpdate uses both
    // unchecked.
    PathwayData* _pathwayData = nullptr;
    GameEvent_Void* _eventTargetReached = nullptr;

    void OnEvent_HeadTowardsTarget() { _isMoving = true; }

protected:
    void OnUpdate() override;

private:
    bool _isMoving = false;
};

/// Keeps `PathwayData::characterDirection` true to the walk.
class CharacterFacingDirection final : public Component {
public:
    PathwayData* _pathwayData = nullptr;

    void OnEvent_HeadTowardsTarget() { _isMoving = true; }
    void OnEvent_TargetReached() { _isMoving = false; }
    void ChangeDirection(CharacterMoveDirection direction) { _pathwayData->characterDirection = direction; }

protected:
    void OnUpdate() override;

private:
    bool _isMoving = false;
};

}  // namespace TL::World::Pathway
