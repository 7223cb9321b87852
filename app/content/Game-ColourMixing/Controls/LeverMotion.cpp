/*
 * Plays a lever's motions as tweens whose delays add up to a sequence. Sliding out moves the box,
 * then the stick, and then turns the stick upright; sliding in does this in reverse, and a pull
 * swings the stick down and up again. `done` hangs on the last tween of a slide.
 */
#include "app/content/Game-ColourMixing/Controls/LeverMotion.h"

#include "engine/animation/Tween.h"

namespace TL::World::Game::ColourMixing {

void LeverMotion::SlideOut(Object& box, Object& stick, float boxX, Callback<> done) const {
    TweenMoveX(box, boxX, BOX_OUT_TIMING).SetEase(Ease::OutSine).OnComplete({stick, [&stick] { ShowStick(stick); }});
    TweenMoveX(stick, STICK_OUT_POSITION, STICK_OUT_TIMING).SetDelay(BOX_OUT_TIMING).SetEase(Ease::OutBack);
    _audioBus->DispatchPlay(_sfxStickInOut, BOX_OUT_TIMING);
    // Starts after 0.5 + 0.5 = 1 second and lasts 0.5, so `done` comes about 1.5 seconds after the
    // call.
    TweenRotate(stick, STICK_UP_ROTATION, STICK_UP_TIMING)
        .SetDelay(BOX_OUT_TIMING + STICK_OUT_TIMING)
        .SetEase(Ease::OutElastic)
        .OnComplete(std::move(done));
}

void LeverMotion::SlideIn(Object& box, Object& stick, float boxX, Callback<> done) const {
    CancelTweens(stick);  // It may be in the middle of a wiggle.
    TweenRotate(stick, STICK_MID_ROTATION, STICK_MID_TIMING).SetEase(Ease::OutCubic);
    TweenMoveX(stick, STICK_IN_POSITION, STICK_IN_TIMING)
        .SetDelay(STICK_MID_TIMING)
        .SetEase(Ease::InBack)
        .OnComplete({stick, [&stick] { HideStick(stick); }});
    _audioBus->DispatchPlay(_sfxStickInOut, STICK_MID_TIMING);
    // The box waits 0.25 + 0.5 = 0.75 seconds, by when the stick has slid back into it.
    TweenMoveX(box, boxX, BOX_IN_TIMING)
        .SetDelay(STICK_MID_TIMING + STICK_IN_TIMING)
        .SetEase(Ease::OutSine)
        .OnComplete(std::move(done));
}

void LeverMotion::PullDown(Object& stick) const {
    CancelTweens(stick);
    _audioBus->DispatchPlay(_sfxMachineLeverPull);
    TweenRotate(stick, STICK_DOWN_ROTATION, STICK_DOWN_TIMING).SetEase(Ease::OutBack);
    // Both turns are queued at once; the delay keeps this one from starting until the one-second
    // downward turn is over.
    TweenRotate(stick, STICK_UP_ROTATION, STICK_UP_TIMING).SetDelay(STICK_DOWN_TIMING).SetEase(Ease::OutElastic);
}

}  // namespace TL::World::Game::ColourMixing
