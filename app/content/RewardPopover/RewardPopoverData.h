#pragma once

#include <memory>

#include "app/core/Character/CharacterPropData.h"
#include "app/core/Data/Rewards/RewardData.h"

namespace TL::World::RewardPopover {

/// In the order they come. Each of five taps leads from `Start` to the next, as far as `Pop`.
enum class RewardPopoverStates { Load, Start, One, Two, Three, Four, Pop, Store, Complete, Destroy };

/// What the popover's components share: `App().Shared<RewardPopoverData>()`.
class RewardPopoverData final : public DataAsset {
public:
    Event<RewardPopoverStates> Event_ChangeState;
    /// The present's front and back.
    Event<const SpritePtr&, const SpritePtr&> Event_ChangePresentState;
    Event<> Event_RewardLoaded;

    RewardData* _rewardData = &App().Shared<RewardData>();
    bool enableTap = false;

    RewardPopoverStates currentState() const { return _state; }
    const std::shared_ptr<CharacterPropData>& reward() const { return _reward; }
    Color targetColour() const { return _rewardData->colour(); }

    void Load();
    void SetState(RewardPopoverStates state);
    void NextState() { SetState(static_cast<RewardPopoverStates>(_stateID + 1)); }
    void UpdatePresent(const SpritePtr& front, const SpritePtr& back) { Event_ChangePresentState.Raise(front, back); }

    /// Unlocks a prop, loads it and goes on to `Start`; with none to show, to `Destroy`.
    void LoadReward();
    void DestroyReward();

    void OnDisable() override { DestroyReward(); }

private:
    void HandleRewardLoaded(const LoadHandle& load);

    RewardPopoverStates _state = RewardPopoverStates::Load;
    int _stateID = 0;
    std::shared_ptr<CharacterPropData> _reward;
    LoadHandle _rewardLoadHandle;
};

}  // namespace TL::World::RewardPopover
