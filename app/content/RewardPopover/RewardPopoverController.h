/*
 * Links the popover's data to its state machine: each state change raised by the data becomes a
 * change to the state object of the matching name. Enabling the component also starts the loading
 * of the reward.
 */
#pragma once

#include "app/content/RewardPopover/RewardPopoverData.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::RewardPopover {

/// Starts the popover, and keeps the state machine on its object in the data's state.
class RewardPopoverController final : public Component {
public:
    RewardPopoverData* _data = nullptr;

    static std::string StateName(RewardPopoverStates state) { return fmt::format("State-{}", EnumName(state)); }
    void HandleChangeState(RewardPopoverStates state) { _stateMachine->ChangeState(StateName(state)); }

protected:
    void OnCreate() override { _stateMachine = GetObject().Get<StateMachine>(); }
    void OnEnable() override {
        // Bound before Load, which raises the first state change at once.
        _data->Event_ChangeState.Bind(*this, &RewardPopoverController::HandleChangeState);
        _data->Load();
    }
    void OnDisable() override { _data->Event_ChangeState.Unbind(*this); }

private:
    Ref<StateMachine> _stateMachine;
};

}  // namespace TL::World::RewardPopover
