#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

bool IsNumber(Vec2 position) {
    return !std::isnan(position.x) && !std::isnan(position.y);
}

}  // namespace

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
    if (!IsNumber(position)) return;
    _queue.push_back({Change::Kind::Press, finger, position});
}

void Input::QueueMove(int finger, Vec2 position) {
    if (!IsNumber(position)) return;
    _queue.push_back({Change::Kind::Move, finger, position});
}

void Input::QueueRelease(int finger) {
    _queue.push_back({Change::Kind::Release, finger});
}

void Input::QueueCancelAll() {
    _queue.push_back({Change::Kind::CancelAll});
}

void Input::BeginFrame(Vec2 screenSize) {
    std::erase_if(_touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : _touches) {
        touch.phase = Touch::Phase::Stationary;
        touch.delta = {0, 0};
    }
    while (!_queue.empty() && Apply(_queue.front(), screenSize)) _queue.pop_front();
    if (const Touch* primary = PrimaryTouch()) _pointerPosition = primary->position;
}

/// False when the change would hide a press or a release of this frame, and so must wait for the next.
bool Input::Apply(const Change& change, Vec2 screenSize) {
    const auto isFresh = [](const Touch& touch) { return touch.phase == Touch::Phase::Began || touch.IsOver(); };
    if (change.kind == Change::Kind::CancelAll) {
        if (std::ranges::any_of(_touches, isFresh)) return false;
        for (Touch& touch : _touches) touch.phase = Touch::Phase::Cancelled;
        return true;
    }

    // A mouse held down outside the window, or a finger that slid off it, is at the edge.
    const Vec2 position = glm::clamp(change.position, Vec2(0, 0), screenSize);
    const auto touch = std::ranges::find(_touches, change.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (change.kind != Change::Kind::Press) return true;
        if (PointerReleased()) return false;  // Next frame, this finger can be the primary one.
        const bool isPrimary = !PrimaryTouch();
        _touches.insert(isPrimary ? _touches.begin() : _touches.end(),
                        {.finger = change.finger, .position = position, .isPrimary = isPrimary});
        return true;
    }

    if (isFresh(*touch)) return false;
    if (change.kind == Change::Kind::Release) {
        touch->phase = Touch::Phase::Ended;
    } else if (position != touch->position) {
        touch->phase = Touch::Phase::Moved;
        touch->delta += position - touch->position;
        touch->position = position;
    }
    return true;
}

}  // namespace Engine
