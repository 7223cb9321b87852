#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/Easing.h"
#include "engine/base/Color.h"
#include "engine/scene/Object.h"

namespace Engine {

class CanvasGroup;
class Renderer;

/// Names a started tween; the default names none.
enum class TweenId : std::uint64_t {};

/// A value that changes over time. It belongs to an object, runs even while that is inactive, and dies with it. It
/// starts from the value it finds when its delay is over. Set it up in the statement that starts it:
///
///     TweenScale(door, 1.2f, 0.25f).SetEase(Ease::OutBack).OnComplete({*this, &Door::Opened});
class Tween final {
public:
    static constexpr int Forever = -1;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// Runs `count` times in all, each from the start.
    Tween& Loop(int count = Forever);
    /// Runs there and back `count` times.
    Tween& PingPong(int count = Forever);
    /// Not called for a tween that is cancelled.
    Tween& OnComplete(Callback<> callback);
    /// Marks a tween that scenery starts by itself while it waits for a touch, as a machine that shows its items one
    /// by one does. Like one that goes on for ever, it lets the app rest.
    Tween& SetAmbient();
    TweenId Id() const { return _id; }

private:
    friend class Tweens;

    TweenId _id{};
    Ref<Object> _owner;
    /// Reads the starting value and returns the function that applies a progress.
    std::function<std::function<void(float)>()> _begin;
    std::function<void(float)> _apply;
    Callback<> _onComplete;
    Ease _ease = Ease::Linear;
    float _delay = 0;
    float _duration = 0;
    float _elapsed = 0;
    int _legs = 1;
    bool _pingPong = false;
    bool _ended = false;
    bool _isAmbient = false;
};

/// These move `_position`, which in the UI is the anchored position.
Tween& TweenMove(Object& object, Vec2 to, float seconds);
Tween& TweenMoveX(Object& object, float to, float seconds);
Tween& TweenMoveY(Object& object, float to, float seconds);
Tween& TweenMoveWorld(Object& object, Vec2 to, float seconds);
Tween& TweenScale(Object& object, Vec2 to, float seconds);
Tween& TweenScale(Object& object, float to, float seconds);
Tween& TweenRotate(Object& object, float toDegrees, float seconds);
Tween& TweenColor(Renderer& renderer, Color to, float seconds);
Tween& TweenAlpha(Renderer& renderer, float to, float seconds);
Tween& TweenAlpha(CanvasGroup& group, float to, float seconds);
Tween& TweenValue(Object& owner, float from, float to, float seconds, Callback<float> onUpdate);

/// Stops tweens where they are; safe from inside a tween's callback.
void CancelTweens(const Object& object);
void CancelTween(TweenId id);
bool IsTweening(const Object& object);

/// Whether any tween that ends by itself is under way, as those that answer a touch are; those that go on for ever,
/// such as breathing, and those set ambient do not count.
bool AreOneOffTweensRunning();
/// Run by `Application`.
void UpdateTweens();

}  // namespace Engine
