/*
 * Turns the vat's side into a slide for box and stick, with an event for its end, and rocks the
 * stick on request.
 */
#include "app/content/Game-ColourMixing/Vats/Lever_Animation.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void Lever_Animation::ShowLever(Object& box, Object& stick, ColourMixingVatName vatName) {
    SlideOut(box, stick, Outwards(vatName) * BOX_OUT_POSITION, {*this, [this] { _leverRevealedEvent->Raise(); }});
}

void Lever_Animation::HideLever(Object& box, Object& stick, ColourMixingVatName vatName) {
    SlideIn(box, stick, Outwards(vatName) * BOX_IN_POSITION, {*this, [this] { _leverHiddenEvent->Raise(); }});
}

void Lever_Animation::Wiggle(Object& stick) const {
    // Stops whatever still turns or moves the stick, so that two tweens do not drive it at once.
    CancelTweens(stick);
    TweenRotate(stick, STICK_WIGGLE_ROTATION, STICK_WIGGLE_TIMING).SetEase(Ease::InOutQuart).PingPong(3);
}

}  // namespace TL::World::Game::ColourMixing
