#pragma once

#include "app/content/Game-ColourMixing/States/ColourMixing_StateBase.h"
#include "app/core/Profile/Events/ProfileEvents.h"
#include "engine/render/ParticleSystem.h"

namespace TL::World::Game::ColourMixing {

/// The vats sink away, the doors open and the item rises in its new colour, which is saved.
class ColourMixing_State_Reveal final : public ColourMixing_StateBase {
public:
    static constexpr float CAMERA_END_YPOSITION = -2.85f;
    static constexpr float CAMERA_END_SIZE = 2.25f;
    static constexpr float CAMERA_MOVE_TIMING = 2;
    static constexpr float DOOR_OPEN_POSITION = 3.46f;
    static constexpr float DOOR_OPEN_TIMING = 1;
    static constexpr float PLATFROM_END_YPOSITION = -4.6f;
    static constexpr float PLATFROM_MOVE_TIMING = 2;
    static constexpr int ITEM_SORTING_ORDER = 22;

    AudioConfigAssetReference _voFunSurprise;
    AudioList _voOutro;
    AudioConfigAssetReference _sfxHideVats, _sfxOpenDoors;
    /// On the platform.
    Ref<Object> _itemParent;
    Ref<ParticleSystem> _rewardParticles;
    /// Left, then right.
    std::array<Ref<Object>, 2> _doors;
    Ref<Object> _platform;
    /// Closes the hole that the vats leave.
    Ref<Object> _emptyFloor;
    GameEvent_String* _profileActivityCompletedEvent = nullptr;
    GameEvent_Void* _profileReleaseRewardEvent = nullptr;
    GameEvent_ColourMixingItem* _profileDoSaveColouredItem = nullptr;
    /// For the scene to make something of the item's arrival.
    Event<> _eventRevealed;

    void GoToNextState() override { _logic->GoToReward(); }
    void GoToPreviousState() override { _logic->GoToBlackAndWhite(); }

protected:
    void OnEnable() override;

private:
    void LoadItem();
    void Reveal();
    void Celebrate();
    void GameComplete();
};

}  // namespace TL::World::Game::ColourMixing
