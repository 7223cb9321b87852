#pragma once

#include <coroutine>
#include <cstdint>
#include <utility>

namespace Engine {

/// What a routine is waiting for; make one with `NextFrame`, `Seconds`, `FixedStep` or `EndOfFrame`.
struct Wait {
    enum class Phase { Update, FixedStep, EndOfFrame };
    Phase phase = Phase::Update;
    float seconds = 0;
};

inline Wait NextFrame() {
    return {};
}
/// At least one frame, however short the time.
inline Wait Seconds(float seconds) {
    return {Wait::Phase::Update, seconds};
}
inline Wait FixedStep() {
    return {Wait::Phase::FixedStep};
}
/// After this frame's drawing; after the next one's when begun in that last phase.
inline Wait EndOfFrame() {
    return {Wait::Phase::EndOfFrame};
}

/// A coroutine that waits across frames, run by `Component::StartRoutine`. Write it as a member function that takes
/// its arguments by value:
///
///     Routine Door::Swing() { co_await Seconds(0.5f); Open(); }
class [[nodiscard]] Routine final {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

/// Names a started routine; the default names none.
enum class RoutineId : std::uint64_t {};

}  // namespace Engine
