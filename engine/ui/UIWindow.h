#pragma once

#include <optional>

#include "engine/animation/Tween.h"

namespace Engine {

/// A piece of UI that fades and pops in when turned on, and out when turned off. Author its object inactive.
class UIWindow final : public Component {
public:
    /// What pops; null only fades.
    Ref<Object> _panel;
    float _duration = 0.25f;

    /// Activates the object. On a window that is still going out, it deactivates it first, so that it opens afresh.
    void TurnOn();
    /// Takes no more presses, and deactivates the object once it has faded.
    void TurnOff();
    bool IsOn() const { return _isOn; }

private:
    bool IsGoingOut() const;
    /// Returns the fade.
    Tween& Animate(float alpha, float scale, Ease popEase);

    bool _isOn = false;
    /// As authored.
    std::optional<Vec2> _panelScale;
    TweenId _fade{};
    TweenId _pop{};
};

}  // namespace Engine
