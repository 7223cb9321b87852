/*
 * Pulses an image until it is pressed, shrinks it while it is held, and restarts the pulse after
 * release. A click plays the particles and raises the scene load.
 */
#include "app/content/Title/TitleSortingExpress.h"

#include "engine/animation/Tween.h"

namespace TL::World {

namespace {
constexpr float PressTime = 0.01f;
}

void TitleSortingExpress::Pulse() {
    CancelTweens(*_image);
    TweenScale(*_image, _pulseScale, 1).SetEase(Ease::InOutSine).PingPong();
}

void TitleSortingExpress::OnPointerDown(const PointerEvent&) {
    if (std::exchange(_clicked, true)) return;
    CancelTweens(*_image);
    TweenScale(*_image, _clickScale, PressTime);
}

void TitleSortingExpress::OnPointerUp(const PointerEvent&) {
    if (!std::exchange(_clicked, false)) return;
    CancelTweens(*_image);
    // Pulse() sets no starting scale, so it waits until the image is back at 1.
    TweenScale(*_image, 1.f, PressTime).OnComplete({*this, &TitleSortingExpress::Pulse});
}

void TitleSortingExpress::OnPointerClick(const PointerEvent&) {
    _particles->Play();
    _eventSceneLoad->Raise(_scene, true, false, true);
}

}  // namespace TL::World
