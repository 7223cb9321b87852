#pragma once

#include <deque>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {

/// Runs the components' delayed calls and routines.
class Scheduler final {
public:
    void AddCall(Component& owner, std::string key, float delay, Callback<> call);
    void CancelCalls(const Component& owner, std::string_view key);
    void CancelAllCalls(const Component& owner);

    RoutineId StartRoutine(Component& owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines(const Component& owner);

    void RunCalls();
    /// Resumes the routines that were waiting for `phase` when it began, and whose time has come.
    void RunRoutines(Wait::Phase phase);

private:
    struct Call {
        InstanceId owner;
        std::string key;
        double due = 0;
        Callback<> call;
    };

    struct Running {
        RoutineId id{};
        InstanceId owner;
        Routine routine;
        Wait::Phase phase = Wait::Phase::Update;
        double due = 0;
        /// The phase run, and the frame, in which the wait began.
        std::uint64_t pass = 0;
        std::uint64_t frame = 0;
    };

    void Resume(Running& running) const;

    // Entries are only marked as cancelled (by losing their owner) and are swept between runs, and a deque keeps them
    // in place as it grows, so whatever is running may freely add and cancel.
    std::deque<Call> _calls;
    std::deque<Running> _routines;
    std::uint64_t _lastRoutineId = 0;
    std::uint64_t _pass = 0;
};

}  // namespace Engine
