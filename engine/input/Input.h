#pragma once

#include <deque>
#include <vector>

#include "engine/base/Math.h"

namespace Engine {

struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Cancelled };

    int finger = 0;
    Phase phase = Phase::Began;
    /// Screen pixels from the bottom left corner.
    Vec2 position{0, 0};
    Vec2 delta{0, 0};
    /// The first touch: it began while no other held that place, and keeps it until it lifts. So does the mouse.
    bool isPrimary = false;

    bool IsOver() const { return phase == Phase::Ended || phase == Phase::Cancelled; }
};

/// The fingers on the screen in this frame. A press and its release never arrive in one frame: a quicker tap is
/// spread over two. What frames cannot use is coalesced: the moves of a finger that wait for a frame become the last of
/// them, and of a backlog of taps only the last few are kept, so that a new tap is answered within a few frames.
class Input final {
public:
    /// The primary touch comes first. A finger that lifted in this frame is still listed.
    const std::vector<Touch>& Touches() const { return _touches; }
    /// Null when there is none.
    const Touch* PrimaryTouch() const;

    bool PointerPressed() const;
    bool PointerHeld() const;
    /// Also when the touch was cancelled.
    bool PointerReleased() const;
    /// Where the primary touch is, or last was.
    Vec2 PointerPosition() const { return _pointerPosition; }

    // The queue that the window and the driver feed. A position that is not a number is no position, and the press or
    // move that gives it is dropped.
    void QueuePress(int finger, Vec2 position);
    void QueueMove(int finger, Vec2 position);
    void QueueRelease(int finger);
    void QueueCancelAll();

    /// Run by `Application` with the screen's size in pixels; every position is kept inside it.
    void BeginFrame(Vec2 screenSize);

private:
    struct Change {
        enum class Kind { Press, Move, Release, CancelAll } kind;
        int finger = 0;
        Vec2 position{0, 0};
    };

    /// The last change waiting that concerns the finger; a cancel concerns every finger.
    std::deque<Change>::iterator LastChangeOf(int finger);
    /// Drops the oldest press that waits with its release, and the moves between, when more than a few do.
    void DropOldTaps();
    bool Apply(const Change& change, Vec2 screenSize);

    std::deque<Change> _queue;
    std::vector<Touch> _touches;
    Vec2 _pointerPosition{0, 0};
};

}  // namespace Engine
