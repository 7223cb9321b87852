/*
 * Carries the shared tab choice into a state machine: an announced tab becomes a change to the
 * state object that bears the enumerator's name.
 */
#pragma once

#include "app/content/ArchiveMenu/ArchiveMenuData.h"
#include "engine/scene/StateMachine.h"

namespace TL::World::ArchiveMenu {

/// Keeps the state machine on its own object in the current tab.
class ArchiveContentController final : public Component {
public:
    ArchiveMenuData* _data = nullptr;

protected:
    void OnEnable() override {
        _stateMachine = GetObject().Get<StateMachine>();
        _data->Event_StateChange.Bind(*this, &ArchiveContentController::HandleStateChange);
    }
    // A tab announced before the binding was missed, so the current one is applied once at the
    // start.
    void OnStart() override { HandleStateChange(_data->currentState()); }
    void OnDisable() override { _data->Event_StateChange.Unbind(*this); }

private:
    void HandleStateChange(ArchiveMenuState state) { _stateMachine->ChangeState(EnumName(state)); }

    Ref<StateMachine> _stateMachine;
};

}  // namespace TL::World::ArchiveMenu
