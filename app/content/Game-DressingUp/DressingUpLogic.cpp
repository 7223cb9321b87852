/*
 * Passes each state change in the data on to the state machine, starts the visit in the Load state
 * with its music, and clears the data at the end.
 */
#include "app/content/Game-DressingUp/DressingUpLogic.h"

namespace TL::World::GameDressingUp {

void DressingUpLogic::OnEnable() {
    Log::Info("[DressingUpLogic] OnEnable");
    _data->Event_StateChage.Bind(*this, &DressingUpLogic::HandleStateChange);
}

void DressingUpLogic::OnStart() {
    Log::Info("[DressingUpLogic] Start");
    _data->SetState(State::Load);
    PlayMusic();
}

void DressingUpLogic::OnDisable() {
    _data->Event_StateChage.Unbind(*this);
}

void DressingUpLogic::OnDestroy() {
    _data->Clear();
}

void DressingUpLogic::HandleStateChange(State state) {
    if (!_stateMachine) _stateMachine = GetObject().Get<StateMachine>();
    // State::Load becomes "State-Load", so the names given to the states must match the
    // enumerators exactly.
    _stateMachine->ChangeState(fmt::format("State-{}", EnumName(state)));
}

void DressingUpLogic::UE_Complete() {
    if (_data->state() == State::Interaction) _data->SetState(State::Complete);
}

}  // namespace TL::World::GameDressingUp
