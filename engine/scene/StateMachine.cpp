/*
 * Switches states by disabling the old object and then enabling the new, with _current changed
 * before the hooks of either run.
 */
#include "engine/scene/StateMachine.h"

#include "engine/base/Log.h"

namespace Engine {

Object* StateMachine::ChangeState(std::string_view name) {
    Object* state = name.empty() ? nullptr : GetObject().Find(name);
    if (!state) Log::Error("[StateMachine] {} has no state named {}", Name(), name);
    return ChangeState(Ref(state));
}

Object* StateMachine::ChangeState(const Ref<Object>& state) {
    if (!state || state == _current) return nullptr;
    // Copied, since hooks may change the reference passed in, which can be the public
    // _defaultState.
    const Ref<Object> entered = state;
    if (const Ref<Object> left = std::exchange(_current, entered)) left->SetActive(false);
    // Leaving may itself have chosen another state, and the later choice holds.
    if (_current == entered) entered->SetActive(true);
    return entered.Get();
}

void StateMachine::OnStart() {
    if (!_current) ChangeState(_defaultState);
}

}  // namespace Engine
