/*
 * Runs values towards a target over time. The functions that start a tween hand `Tweens::Start` a
 * way to read and to write one value, and get back a tween in the shared list. `UpdateTweens`
 * advances that list: a tween waits out its delay, reads its starting value, then writes an eased
 * value at each update until its legs are used up. Ending and cancelling only set a mark; the
 * sweep after the loop destroys the tween, and references to it end there.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"

namespace Engine {

/// The running tweens. One that ends is only marked until the next update is over, so callbacks may do as they please.
class Tweens final {
public:
    /// Takes a value of `target` from what `read` finds to `to`.
    template <class Target, class Value, class Read, class Write>
    static Tween& Start(Object& owner, Target& target, Value to, float seconds, Read read, Write write) {
        Tween& tween = App().Shared<Tweens>().Add(owner, seconds);
        // Run by `Advance` once the delay is over, so the starting value is the one found then.
        // The target is checked apart from the owner, as it can be a component.
        tween._begin = [target = Ref<Target>(target), to, read, write]() -> std::function<void(float)> {
            const Value from = target ? read(*target) : to;
            return [target, from, to, write](float progress) {
                // Writes `to` itself at full progress, as `from + (to - from)` can miss it by a
                // rounding error.
                if (target) write(*target, progress == 1 ? to : Between(from, to, progress));
            };
        };
        return tween;
    }

    /// The same for a value that `field` gives a reference to.
    template <class Target, class Value, class Field>
    static Tween& Start(Object& owner, Target& target, Value to, float seconds, Field field) {
        return Start(owner, target, to, seconds, field, [field](Target& held, Value value) { field(held) = value; });
    }

    void Cancel(const Object& object) {
        for (const auto& tween : _tweens) tween->_ended |= tween->_owner.Get() == &object;
    }

    void Cancel(TweenId id) {
        for (const auto& tween : _tweens) tween->_ended |= tween->_id == id;
    }

    bool HasOneOffs() const {
        return std::ranges::any_of(_tweens, [](const auto& tween) {
            return !tween->_ended && tween->_owner && tween->_legs != Tween::Forever && !tween->_isAmbient;
        });
    }

    bool IsTweening(const Object& object) const {
        return std::ranges::any_of(_tweens,
                                   [&](const auto& tween) { return !tween->_ended && tween->_owner.Get() == &object; });
    }

    void Update(float seconds) {
        // A tween that a callback starts waits for the next frame.
        for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
            // Stays valid when a callback adds tweens, as the list may move its pointers but not
            // the tweens.
            Tween& tween = *_tweens[i];
            if (!tween._ended && tween._owner) Advance(tween, seconds);
        }
        std::erase_if(_tweens, [](const auto& tween) { return tween->_ended || !tween->_owner; });
    }

private:
    template <class Value>
    static Value Between(Value from, Value to, float progress) {
        return from + (to - from) * progress;
    }
    static Color Between(Color from, Color to, float progress) { return Mix(from, to, progress); }

    // A new tween does not stop an older one on the same value: both write at each update, and the
    // newer, later in the list, has the last word.
    Tween& Add(Object& owner, float seconds) {
        Tween& tween = *_tweens.emplace_back(std::make_unique<Tween>());
        // Counts from 1, so the default id of 0 matches no tween.
        tween._id = TweenId{++_lastId};
        tween._owner = owner;
        tween._duration = seconds;
        return tween;
    }

    static void Advance(Tween& tween, float seconds) {
        // Frame lengths that should add up to a duration can fall a rounding error short of it.
        constexpr float slack = 1e-4f;

        tween._elapsed += seconds;
        if (!tween._apply) {
            if (tween._elapsed < tween._delay) return;
            // The time past the delay counts for the tween: 0.6 seconds elapsed with a delay of
            // 0.5 start it at 0.1.
            tween._elapsed -= tween._delay;
            tween._apply = tween._begin();
        }

        const bool forever = tween._legs == Tween::Forever;
        // Keeps the division below from zero; a tween of no length finishes in the update that
        // starts it.
        const float duration = std::max(tween._duration, slack);
        if (!forever && tween._elapsed + slack >= duration * float(tween._legs)) return Finish(tween);

        // Wraps at two legs, not one, so a ping-pong keeps its direction: 5.3 with a duration of 1
        // becomes 1.3, the second leg, whose 0.3 is eased as 0.7.
        if (forever) tween._elapsed = std::fmod(tween._elapsed, 2 * duration);
        const float legs = tween._elapsed / duration;
        const float t = legs - std::floor(legs);
        const bool returning = tween._pingPong && int(legs) % 2 == 1;
        tween._apply(ApplyEase(tween._ease, returning ? 1 - t : t));
    }

    static void Finish(Tween& tween) {
        tween._apply(ApplyEase(tween._ease, tween._pingPong ? 0 : 1));
        // Applying can run a callback that cancels this tween, and then completion is skipped. The
        // mark is set first, so `IsTweening` no longer counts it inside the completion callback.
        if (!std::exchange(tween._ended, true)) tween._onComplete();
    }

    std::vector<std::unique_ptr<Tween>> _tweens;
    std::uint64_t _lastId = 0;
};

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = std::max(seconds, 0.f);
    return *this;
}

Tween& Tween::Loop(int count) {
    _legs = count < 0 ? Forever : count;
    _pingPong = false;
    return *this;
}

// A round is two legs, so 3 rounds store 6. A negative count is caught first, as doubling -1 would
// not give `Forever`.
Tween& Tween::PingPong(int count) {
    _legs = count < 0 ? Forever : 2 * count;
    _pingPong = true;
    return *this;
}

Tween& Tween::SetAmbient() {
    _isAmbient = true;
    return *this;
}

Tween& Tween::OnComplete(Callback<> callback) {
    _onComplete = std::move(callback);
    return *this;
}

Tween& TweenMove(Object& object, Vec2 to, float seconds) {
    return Tweens::Start(
        object, object, to, seconds, [](Object& moved) { return Vec2(moved._position); },
        [](Object& moved, Vec2 position) { moved._position = Vec3(position, moved._position.z); });
}

// Writes x alone, so it can run beside `TweenMoveY` with another ease, whereas `TweenMove` writes
// both.
Tween& TweenMoveX(Object& object, float to, float seconds) {
    return Tweens::Start(object, object, to, seconds, [](Object& moved) -> float& { return moved._position.x; });
}

Tween& TweenMoveY(Object& object, float to, float seconds) {
    return Tweens::Start(object, object, to, seconds, [](Object& moved) -> float& { return moved._position.y; });
}

Tween& TweenMoveWorld(Object& object, Vec2 to, float seconds) {
    return Tweens::Start(
        object, object, to, seconds, [](Object& moved) { return Vec2(moved.WorldPosition()); },
        [](Object& moved, Vec2 position) { moved.SetWorldPosition(position); });
}

Tween& TweenScale(Object& object, Vec2 to, float seconds) {
    return Tweens::Start(object, object, to, seconds, std::mem_fn(&Object::_scale));
}

Tween& TweenScale(Object& object, float to, float seconds) {
    return TweenScale(object, Vec2(to), seconds);
}

Tween& TweenRotate(Object& object, float toDegrees, float seconds) {
    return Tweens::Start(object, object, toDegrees, seconds, std::mem_fn(&Object::_rotation));
}

Tween& TweenColor(Renderer& renderer, Color to, float seconds) {
    return Tweens::Start(renderer.GetObject(), renderer, to, seconds, std::mem_fn(&Renderer::_color));
}

Tween& TweenAlpha(Renderer& renderer, float to, float seconds) {
    return Tweens::Start(renderer.GetObject(), renderer, to, seconds,
                         [](Renderer& faded) -> float& { return faded._color.a; });
}

Tween& TweenAlpha(CanvasGroup& group, float to, float seconds) {
    return Tweens::Start(group.GetObject(), group, to, seconds, std::mem_fn(&CanvasGroup::_alpha));
}

// The starting value is `from`, whatever happens during the delay. `onUpdate` is first called in
// the update that ends the delay.
Tween& TweenValue(Object& owner, float from, float to, float seconds, Callback<float> onUpdate) {
    return Tweens::Start(
        owner, owner, to, seconds, [from](Object&) { return from; },
        [onUpdate = std::move(onUpdate)](Object&, float value) { onUpdate(value); });
}

// Matches by owner, so it also stops tweens of the object's renderer and canvas group, but not
// those of its children.
void CancelTweens(const Object& object) {
    App().Shared<Tweens>().Cancel(object);
}

void CancelTween(TweenId id) {
    App().Shared<Tweens>().Cancel(id);
}

bool IsTweening(const Object& object) {
    return App().Shared<Tweens>().IsTweening(object);
}

bool AreOneOffTweensRunning() {
    return App().Shared<Tweens>().HasOneOffs();
}

void UpdateTweens() {
    App().Shared<Tweens>().Update(App().DeltaTime());
}

}  // namespace Engine
