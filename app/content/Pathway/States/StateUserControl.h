#pragma once

#include "app/content/Pathway/PathwayUserControlHelp.h"

namespace TL::World::Pathway {

/// The child plays: taps walk the character about, and a place that it reaches launches its content.
class StateUserControl final : public Component {
public:
    PathwayData* _data = nullptr;
    /// How far to the left of a place the character stops.
    float _characterTargetOffsetX = 0;
    /// From the start of the character's touch to the place's answer.
    float _activityActivationDelay = 0;
    Ref<PathwayUserControlHelp> _help;
    GameEvent_Void* _eventHeadTowardsTarget = nullptr;
    GameEvent_Void* _eventLoadVideo = nullptr;
    GameEvent_Void* _eventLoadScene = nullptr;
    GameEvent_Void* _eventLoadGame = nullptr;
    GameEvent_Vector3* _eventStoreCharacterPosition = nullptr;
    GameEvent_String* _eventProfileActivityCompleted = nullptr;

    /// The character stands still, and a tap would be taken.
    bool IsWaitingForTap() const { return _isInteractive && !_characterIsMoving; }

    void OnEvent_UserInteraction(Vec3 targetPos);
    void OnEvent_ActivityInteraction(const Ref<ItemLocation>& itemLocation);
    void OnEvent_TargetReached();
    void StartCharacterMoving(Vec3 targetPos);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine ActivateActivityAfterInteraction(Ref<ItemLocation> place);
    void Launch(const ItemLocation& place);
    void Resume();

    bool _isInteractive = false;
    bool _characterIsMoving = false;
    CharacterMoveDirection _currentCharacterDirection = CharacterMoveDirection::None;
};

}  // namespace TL::World::Pathway
