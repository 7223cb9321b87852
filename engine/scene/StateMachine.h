#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace Engine {

/// Keeps one of its object's children active at a time. Entering a state enables its object and leaving disables it,
/// at once, and a state's enable hook may change state again.
class StateMachine final : public Component {
public:
    /// Entered before the first frame, unless a state was chosen earlier.
    Ref<Object> _defaultState;

    /// A new, inactive child to be used as a state.
    Object& AddState(std::string name) const { return GetObject().CreateInactive(std::move(name)); }

    /// Returns the state entered; null when it is the current one already, or is unknown (which is logged).
    Object* ChangeState(std::string_view name);
    Object* ChangeState(const Ref<Object>& state);
    Object* CurrentState() const { return _current.Get(); }

protected:
    void OnStart() override;

private:
    Ref<Object> _current;
};

}  // namespace Engine
