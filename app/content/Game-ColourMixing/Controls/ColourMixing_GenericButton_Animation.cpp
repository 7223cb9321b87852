/*
 * Animates a button's scale for press, release, show and hide. Each motion goes through one helper
 * that cancels the button's running tweens before it starts its own, so the latest call decides
 * the size at which the button ends.
 */
#include "app/content/Game-ColourMixing/Controls/ColourMixing_GenericButton_Animation.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

namespace {

void Rescale(Object& button, Vec2 to, float seconds, Ease ease) {
    CancelTweens(button);
    TweenScale(button, to, seconds).SetEase(ease);
}

}  // namespace

void ColourMixing_GenericButton_Animation::ButtonDownAnimation(Object& button) const {
    // The target is relative to the scale at this moment: a button at 1 shrinks to 0.9, but one
    // caught at 0.5 on its way up shrinks to 0.4.
    Rescale(button, button._scale - SHRINK_AMOUNT, SHRINK_TIMING, Ease::Linear);
}

void ColourMixing_GenericButton_Animation::ButtonUpAnimation(Object& button) const {
    Rescale(button, {1, 1}, RETURN_TIMING, Ease::OutElastic);
}

void ColourMixing_GenericButton_Animation::ShowAnimation(Object& button) const {
    Rescale(button, {1, 1}, RETURN_TIMING, Ease::OutBack);
}

void ColourMixing_GenericButton_Animation::HideAnimation(Object& button) const {
    Rescale(button, {0, 0}, RETURN_TIMING, Ease::InBack);
}

}  // namespace TL::World::Game::ColourMixing
