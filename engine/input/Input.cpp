#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {

const Touch* Input::PrimaryTouch() const {
    return !_touches.empty() && _touches.front().isPrimary ? &_touches.front() : nullptr;
}

bool Input::PointerPressed() const {
    return PrimaryTouch() && PrimaryTouch()->phase == Touch::Phase::Began;
}

bool Input::PointerHeld() const {
    return PrimaryTouch() && !PrimaryTouch()->IsOver();
}

bool Input::PointerReleased() const {
    return PrimaryTouch() && PrimaryTouch()->IsOver();
}

void Input::QueuePress(int finger, Vec2 position) {
    _queue.push_back({Change::Kind::Press, finger, position});
}

void Input::QueueMove(int finger, Vec2 position) {
    _queue.push_back({Change::Kind::Move, finger, position});
}

void Input::QueueRelease(int finger) {
    _queue.push_back({Change::Kind::Release, finger});
}

void Input::QueueCancelAll() {
    _queue.push_back({Change::Kind::CancelAll});
}

void Input::BeginFrame() {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {0, 0};
    }
    while (!_queue.empty() && Apply(_queue.front())) _queue.pop_front();
    if (const Touch* primary = PrimaryTouch()) _pointerPosition = primary->position;
}

/// False when the change would hide a press or a release of this frame, and so must wait for the next.
bool Input::Apply(const Change& change) {
    const auto isFresh = [](const Touch& touch) { return touch.phase == Touch::Phase::Began || touch.IsOver(); };
    if (change.kind == Change::Kind::CancelAll) {
        if (std::ranges::any_of(_touches, isFresh)) return false;
        for (Touch& touch : _touches) touch.phase = Touch::Phase::Cancelled;
        return true;
    }

    const auto touch = std::ranges::find(_touches, change.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (change.kind != Change::Kind::Press) return true;
        if (PointerReleased()) return false;  // Next frame, this finger can be the primary one.
        const bool isPrimary = !PrimaryTouch();
        _touches.insert(isPrimary ? _touches.begin() : _touches.end(),
                        {.finger = change.finger, .position = change.position, .isPrimary = isPrimary});
        return true;
    }

    if (isFresh(*touch)) return false;
    if (change.kind == Change::Kind::Release) {
        touch->phase = Touch::Phase::Ended;
    } else if (change.position != touch->position) {
        touch->phase = Touch::Phase::Moved;
        touch->delta += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

}  // namespace Engine
