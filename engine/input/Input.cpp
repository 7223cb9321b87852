#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// At two frames a tap, taps that wait beyond these are more than the frames can catch up with: the oldest go.
constexpr std::size_t MostWaitingTaps = 3;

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
    // A finger that is already down by the time this comes only moves, as it would when it arrived.
    if (const auto last = LastChangeOf(finger); last != _queue.end() && last->kind == Change::Kind::Press) {
        return QueueMove(finger, position);
    }
    _queue.push_back({Change::Kind::Press, finger, position});
}

void Input::QueueMove(int finger, Vec2 position) {
    if (!IsNumber(position)) return;
    // Of the moves that wait, a frame would show only the last.
    if (const auto last = LastChangeOf(finger); last != _queue.end() && last->kind == Change::Kind::Move) {
        last->position = position;
        return;
    }
    _queue.push_back({Change::Kind::Move, finger, position});
}

void Input::QueueRelease(int finger) {
    const auto last = LastChangeOf(finger);
    if (last != _queue.end() && (last->kind == Change::Kind::Release || last->kind == Change::Kind::CancelAll)) return;
    _queue.push_back({Change::Kind::Release, finger});
    DropOldTaps();
}

void Input::QueueCancelAll() {
    if (!_queue.empty() && _queue.back().kind == Change::Kind::CancelAll) return;
    _queue.push_back({Change::Kind::CancelAll});
    DropOldTaps();
}

std::deque<Input::Change>::iterator Input::LastChangeOf(int finger) {
    const auto concerns = [finger](const Change& change) {
        return change.kind == Change::Kind::CancelAll || change.finger == finger;
    };
    const auto last = std::find_if(_queue.rbegin(), _queue.rend(), concerns);
    return last == _queue.rend() ? _queue.end() : std::prev(last.base());
}

void Input::DropOldTaps() {
    using Kind = Change::Kind;
    // Where each waiting press that its release or a cancel ends begins and ends, oldest first.
    std::vector<std::pair<std::size_t, std::size_t>> taps;
    for (std::size_t press = 0; press < _queue.size(); ++press) {
        if (_queue[press].kind != Kind::Press) continue;
        const auto ends = [&](const Change& change) {
            return change.kind == Kind::CancelAll ||
                   (change.finger == _queue[press].finger && change.kind != Kind::Move);
        };
        const auto end = std::find_if(_queue.begin() + std::ptrdiff_t(press) + 1, _queue.end(), ends);
        if (end != _queue.end() && end->kind != Kind::Press) taps.emplace_back(press, end - _queue.begin());
    }
    if (taps.size() <= MostWaitingTaps) return;
    taps.resize(taps.size() - MostWaitingTaps);

    // What the finger of a dropped tap does in it goes; a cancel that ends it still cancels the others.
    std::deque<Change> kept;
    for (std::size_t i = 0; i < _queue.size(); ++i) {
        const bool isDropped = std::ranges::any_of(taps, [&](const auto& tap) {
            return i >= tap.first && i <= tap.second && _queue[i].kind != Kind::CancelAll &&
                   _queue[i].finger == _queue[tap.first].finger;
        });
        if (!isDropped) kept.push_back(_queue[i]);
    }
    _queue = std::move(kept);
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
