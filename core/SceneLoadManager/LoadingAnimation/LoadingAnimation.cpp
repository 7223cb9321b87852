/*
 * Shows and hides the loading overlay on request and raises an event when the change is finished.
 * With an animator, a request sets a trigger and the clip's end comes back through the animation
 * event handler; otherwise the completion method is called directly. Either way the same
 * completion methods run, so a requester waits for the same events.
 */
#include "core/SceneLoadManager/LoadingAnimation/LoadingAnimation.h"

namespace Kelvara::Core::Loading {

void LoadingAnimation::OnCreate() {
    _canvas->SetActive(false);
    _animator = _canvas->GetInChildren<Animator>();
    if (!_animator) Engine::Log::Error("[LoadingAnimation] On creation: no animator could be found.");
}

void LoadingAnimation::OnEnable() {
    if (!_animationEventHandler) return;
    _animationEventHandler->eventShowCompleted.Bind(*this, &LoadingAnimation::OnLoaderShowComplete);
    _animationEventHandler->eventHideCompleted.Bind(*this, &LoadingAnimation::OnLoaderHideComplete);
}

void LoadingAnimation::OnDisable() {
    if (!_animationEventHandler) return;
    _animationEventHandler->eventShowCompleted.Unbind(*this);
    _animationEventHandler->eventHideCompleted.Unbind(*this);
}

void LoadingAnimation::E_ShowLoading() {
    LogState("Show Animation");
    if (_isShowing) {
        Log("Animation is already showing!");
        // Ready is raised again because each request needs an answer of its own. SceneLoadManager
        // clears its ready flag at every load, even when the overlay is still down from the load
        // before.
        OnLoaderShowComplete();
        return;
    }
    _isShowing = _isAnimating = true;
    _canvas->SetActive(true);
    if (_animator) {
        _animator->SetTrigger(LoadingAnimatorNames::Show);
    } else {
        OnLoaderShowComplete();
    }
}

void LoadingAnimation::E_HideLoading() {
    LogState("Hide Animation");
    if (!_isShowing) Log("Animation is already hidden!");
    // A hidden overlay, or one without an animator, has no clip to wait for and completes at once.
    if (_isShowing && _animator) {
        _isAnimating = true;
        _animator->SetTrigger(LoadingAnimatorNames::Hide);
    } else {
        OnLoaderHideComplete();
    }
}

void LoadingAnimation::OnLoaderShowComplete() {
    LogState("Animation SHOW has completed");
    _isAnimating = false;
    RaiseShowComplete();
}

void LoadingAnimation::OnLoaderHideComplete() {
    _isAnimating = false;
    LogState("Animation HIDE has completed");
    // The canvas goes before the event is raised, so a handler that shows the overlay again is not
    // undone.
    DisableLoadingAnimation();
    RaiseHideComplete();
}

void LoadingAnimation::DisableLoadingAnimation() {
    LogState("Disabling loading Animation");
    _isShowing = _isAnimating = false;
    _canvas->SetActive(false);
}

Routine LoadingAnimation::DisableLoadingAnimation(float delay) {
    Log("Disabling loading Animation");
    co_await Seconds(delay);
    _canvas->SetActive(false);
}

void LoadingAnimation::Log(std::string_view message) const {
    if (_debug) Engine::Log::Info("[LoadingAnimation] {}", message);
}

void LoadingAnimation::LogState(std::string_view step) const {
    using Engine::Log::Text;
    Log(fmt::format("{} -> IsShowing: {} | IsAnimating: {}", step, Text(_isShowing), Text(_isAnimating)));
}

}  // namespace Kelvara::Core::Loading
