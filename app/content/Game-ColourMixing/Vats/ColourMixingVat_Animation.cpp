/*
 * Turns vat levels, pipe flow and the two mixing animations into tweens on pivots that the caller
 * passes in. The methods keep no state of their own, and the mixing ones report their end through
 * an event.
 */
#include "app/content/Game-ColourMixing/Vats/ColourMixingVat_Animation.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

namespace {

/// Scales along one axis and leaves the other alone.
Tween& TweenScaleAxis(Object& object, int axis, float to, float seconds) {
    // The other axis is fixed at its value at the time of this call.
    Vec2 scale = object._scale;
    scale[axis] = to;
    return TweenScale(object, scale, seconds);
}

}  // namespace

void ColourMixingVat_Animation::UpdateFillLevel(int newLevel, Object& tankColourPivot) const {
    // A level tween still running would compete with the new one for the same scale.
    CancelTweens(tankColourPivot);
    // The cast avoids integer division: level 25 gives a scale of 0.25 and not 0.
    TweenScaleAxis(tankColourPivot, 1, float(newLevel) / 100, UPDATE_TANK_TIMING).SetEase(Ease::OutCubic);
}

void ColourMixingVat_Animation::FillPipe(Object& pipeColourPivot) const {
    TweenScaleAxis(pipeColourPivot, 0, PIPE_FILL_SCALE, PIPE_FILL_TIMING).SetEase(Ease::OutQuint);
}

void ColourMixingVat_Animation::EmptyPipe(Object& pipeColourPivot, ColourMixingVatName vatName) const {
    // The minus sign turns outwards into inwards: for the left vat, -(-1) moves the colour towards
    // positive x. The delay lets the tank level settle first.
    TweenMoveX(pipeColourPivot, -Outwards(vatName) * PIPE_EMPTY_POSITION, PIPE_EMPTY_TIMING)
        .SetDelay(UPDATE_TANK_TIMING)
        .SetEase(Ease::OutQuint);
}

void ColourMixingVat_Animation::MixAnimation(Object& mixAnimationPivot) const {
    const auto finish = [&pivot = mixAnimationPivot, complete = _mixAnimationCompleteEvent] {
        complete->Raise();
        pivot.SetActive(false);
    };
    mixAnimationPivot.SetActive(true);
    TweenScaleAxis(mixAnimationPivot, 1, MIX_ANIMATION_SCALE, MIX_ANIMATION_FILL_TIMING).SetEase(Ease::InOutCubic);
    // The sideways move is delayed by the fill time, so it starts when the column has reached its
    // height.
    TweenMoveX(mixAnimationPivot, MIX_ANIMATION_END_POSITION, MIX_ANIMATION_MIX_TIMING)
        .SetDelay(MIX_ANIMATION_FILL_TIMING)
        .SetEase(Ease::InCubic)
        .OnComplete({mixAnimationPivot, finish});
}

void ColourMixingVat_Animation::AddMoreAnimation(Object& addMoreAnimationPivot) const {
    // The pivot goes back to x 0 because this animation can play once per pour, and its move
    // starts from wherever the pivot stands.
    const auto finish = [&pivot = addMoreAnimationPivot, complete = _addMoreAnimationCompleteEvent] {
        complete->Raise();
        TweenMoveX(pivot, 0, 0.01f);
        pivot.SetActive(false);
    };
    addMoreAnimationPivot.SetActive(true);
    TweenMoveX(addMoreAnimationPivot, MIX_ANIMATION_END_POSITION, MIX_ANIMATION_MIX_TIMING)
        .SetEase(Ease::InCubic)
        .OnComplete({addMoreAnimationPivot, finish});
}

}  // namespace TL::World::Game::ColourMixing
