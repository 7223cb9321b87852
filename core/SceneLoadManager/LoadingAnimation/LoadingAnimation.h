#pragma once

#include "core/GameEvents/GameEvents.h"
#include "engine/animation/Animator.h"

namespace Kelvara::Core::Loading {

namespace LoadingAnimatorNames {
constexpr std::string_view Show = "Show";
constexpr std::string_view Hide = "Hide";
}  // namespace LoadingAnimatorNames

/// Passes on the events at the end of the overlay's clips.
class LoadingAnimation_AnimationEventHandler final : public Component {
public:
    Event<> eventShowCompleted;
    Event<> eventHideCompleted;

    void AnimationEventOnShowCompleted() { eventShowCompleted.Raise(); }
    void AnimationEventOnHideCompleted() { eventHideCompleted.Raise(); }
};

/// The overlay that covers the screen during a scene change. Without an animator it appears and goes at once.
class LoadingAnimation final : public Component {
public:
    bool _debug = false;
    Ref<Object> _canvas;
    Ref<LoadingAnimation_AnimationEventHandler> _animationEventHandler;
    Core::GameEvents::GameEvent_Void* _eventLoadingAnimationReady = nullptr;
    Core::GameEvents::GameEvent_Void* _eventLoadingAnimationComplete = nullptr;

    void E_ShowLoading();
    void E_HideLoading();

    /// These three leave the overlay's own state as it is.
    void RaiseShowComplete() const { _eventLoadingAnimationReady->Raise(); }
    void RaiseHideComplete() const { _eventLoadingAnimationComplete->Raise(); }
    Routine DisableLoadingAnimation(float delay);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLoaderShowComplete();
    void OnLoaderHideComplete();
    void DisableLoadingAnimation();
    void Log(std::string_view message) const;
    void LogState(std::string_view step) const;

    Ref<Animator> _animator;
    bool _isShowing = false;
    bool _isAnimating = false;
};

}  // namespace Kelvara::Core::Loading
