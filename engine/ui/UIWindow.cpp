/*
 * Opens and closes a window by tweening its canvas group's alpha and its panel's scale. Opening
 * and closing share the two tween ids, so starting one cancels what is left of the other.
 */
#include "engine/ui/UIWindow.h"

#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

constexpr float ShrunkScale = 0.8f;

}  // namespace

void UIWindow::TurnOn() {
    Object& window = GetObject();
    if (_isOn && window.IsActiveSelf()) return;
    if (IsGoingOut()) window.SetActive(false);

    _isOn = true;
    auto& group = window.GetOrAdd<CanvasGroup>();
    group._alpha = 0;
    group._blocksRaycasts = true;
    Animate(1, 1, Ease::OutBack);
    // Comes after Animate, which stores the authored scale on its first run; shrinking earlier
    // would store the shrunk scale instead.
    if (_panel) _panel->_scale = *_panelScale * ShrunkScale;
    // Last, because an enable hook may turn the window off again.
    window.SetActive(true);
}

void UIWindow::TurnOff() {
    Object& window = GetObject();
    const bool wasGoingOut = IsGoingOut();
    _isOn = false;
    // A repeated call leaves the running fade alone.
    if (wasGoingOut || !window.IsActiveSelf()) return;

    window.GetOrAdd<CanvasGroup>()._blocksRaycasts = false;
    Animate(0, ShrunkScale, Ease::InQuad).OnComplete({*this, [this] { GetObject().SetActive(false); }});
}

bool UIWindow::IsGoingOut() const {
    const auto* group = GetObject().Get<CanvasGroup>();
    // Presses that are switched off tell a window that is fading out from one that is active but
    // was never turned on.
    return !_isOn && GetObject().IsActiveSelf() && group && !group->_blocksRaycasts;
}

Tween& UIWindow::Animate(float alpha, float scale, Ease popEase) {
    CancelTween(_fade);
    CancelTween(_pop);
    if (_panel) {
        // Stored once, because a later call may find the panel halfway through a pop.
        if (!_panelScale) _panelScale = _panel->_scale;
        _pop = TweenScale(*_panel, *_panelScale * scale, _duration).SetEase(popEase).Id();
    }
    Tween& fade = TweenAlpha(GetObject().GetOrAdd<CanvasGroup>(), alpha, _duration).SetEase(Ease::OutQuad);
    _fade = fade.Id();
    return fade;
}

}  // namespace Engine
