/*
 * Keeps delayed calls and suspended routines, each tied to the id of its owner. An entry is live
 * only while that owner is alive: cancelling, finishing and the owner's death all end it alike,
 * and the sweep after a run drops it.
 */
#include "engine/scene/Scheduler.h"

#include "engine/platform/Application.h"

namespace Engine {
namespace {

/// Frame times are summed in floating point; without the slack a wait of exactly n frames could take one more.
bool IsDue(double time) {
    return App().Time() >= time - 1e-5;
}

}  // namespace

void Scheduler::AddCall(Component& owner, std::string key, float delay, Callback<> call) {
    _calls.push_back({owner.Id(), std::move(key), App().Time() + delay, std::move(call)});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view key) {
    for (Call& call : _calls) {
        if (call.owner == owner.Id() && call.key == key) call.owner = {};
    }
}

void Scheduler::CancelAllCalls(const Component& owner) {
    for (Call& call : _calls) {
        if (call.owner == owner.Id()) call.owner = {};
    }
}

RoutineId Scheduler::StartRoutine(Component& owner, Routine routine) {
    // The reference outlasts the resume even if the routine starts others, as the deque does not
    // move its entries.
    Running& running = _routines.emplace_back(Running{RoutineId(++_lastRoutineId), owner.Id(), std::move(routine)});
    Resume(running);
    return running.id;
}

void Scheduler::StopRoutine(RoutineId id) {
    for (Running& running : _routines) {
        if (running.id == id) running.owner = {};
    }
}

void Scheduler::StopAllRoutines(const Component& owner) {
    for (Running& running : _routines) {
        if (running.owner == owner.Id()) running.owner = {};
    }
}

void Scheduler::RunCalls() {
    for (std::size_t i = 0, count = _calls.size(); i < count; ++i) {
        Call& call = _calls[i];
        if (!call.owner.IsAlive() || !IsDue(call.due)) continue;
        // Cleared before the call, so that it cannot fire again; the callback may still schedule
        // itself anew as a separate entry.
        call.owner = {};
        call.call();
    }
    std::erase_if(_calls, [](const Call& call) { return !call.owner.IsAlive(); });
}

void Scheduler::RunRoutines(Wait::Phase phase) {
    ++_pass;
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        Running& running = _routines[i];
        if (!running.owner.IsAlive() || running.phase != phase || running.pass == _pass) continue;
        // A wait begun this frame lasts until the next at least, even if its time is zero.
        if (phase == Wait::Phase::Update && (running.frame == App().FrameNumber() || !IsDue(running.due))) continue;
        Resume(running);
    }
    std::erase_if(_routines, [](const Running& running) { return !running.owner.IsAlive(); });
}

void Scheduler::Resume(Running& running) const {
    const auto handle = running.routine._handle;
    handle.resume();
    // The routine suspends at its end too, so its promise can still be read below.
    if (handle.done()) running.owner = {};
    running.phase = handle.promise().wait.phase;
    // Counted from the present time, not from the last due time: resumed at 10.02, Seconds(0.5) is
    // due at 10.52.
    running.due = App().Time() + handle.promise().wait.seconds;
    running.pass = _pass;
    running.frame = App().FrameNumber();
}

}  // namespace Engine
