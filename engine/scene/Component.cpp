#include "engine/scene/Component.h"

#include "engine/platform/Application.h"
#include "engine/scene/SceneTree.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

const std::string& Component::Name() const {
    return _hostObject->_name;
}

void Component::SetEnabled(bool enabled) {
    _switchedOn = enabled;
    if (_hostObject) RefreshLifeCycle();
}

void Component::Destroy() {
    App().Scenes()._doomedComponents.emplace_back(this);
}

void Component::ScheduleCall(std::string key, float delay, Callback<> call) {
    App().GetScheduler().AddCall(*this, std::move(key), delay, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    App().GetScheduler().CancelCalls(*this, name);
}

void Component::CancelAllCalls() {
    App().GetScheduler().CancelAllCalls(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    return App().GetScheduler().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId routine) {
    App().GetScheduler().StopRoutine(routine);
}

void Component::StopAllRoutines() {
    App().GetScheduler().StopAllRoutines(*this);
}

// Brings the component into line with its switches as they stand now. Any hook may flip them and so come back in
// here, which is why each flag is set before its hook and the switches are read again after `OnCreate`.
void Component::RefreshLifeCycle() {
    if (_hostObject->IsActive() && !_wasCreated && !_ended) {
        _wasCreated = true;
        OnCreate();
    }
    const bool shouldRun = _hostObject->IsActive() && _switchedOn && !_ended;
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (_running) {
        App().Scenes().Enlist(*this);
        OnEnable();
    } else {
        CancelAllCalls();
        StopAllRoutines();
        OnDisable();
    }
}

void Component::EndLifeCycle() {
    if (std::exchange(_ended, true)) return;
    RefreshLifeCycle();
    if (_wasCreated) OnDestroy();
}

}  // namespace Engine
