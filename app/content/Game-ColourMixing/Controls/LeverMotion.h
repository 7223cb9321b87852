#pragma once

#include "core/AudioManager/AudioBus.h"

namespace TL::World::Game::ColourMixing {

/// What the vats' levers and the random machine's have in common: a box that slides out, and a stick that slides out
/// of the box, stands up and can be pulled.
class LeverMotion {
public:
    static constexpr float BOX_OUT_TIMING = 0.5f;
    static constexpr float BOX_IN_TIMING = 0.5f;
    static constexpr float STICK_OUT_POSITION = 0;
    static constexpr float STICK_IN_POSITION = -2;
    static constexpr float STICK_OUT_TIMING = 0.5f;
    static constexpr float STICK_IN_TIMING = 0.5f;
    static constexpr float STICK_UP_ROTATION = 0;
    static constexpr float STICK_MID_ROTATION = -30;
    static constexpr float STICK_DOWN_ROTATION = -75;
    static constexpr float STICK_UP_TIMING = 0.5f;
    static constexpr float STICK_MID_TIMING = 0.25f;
    static constexpr float STICK_DOWN_TIMING = 1;

    AudioBus* _audioBus = nullptr;
    AudioConfigAssetReference _sfxStickInOut;
    AudioConfigAssetReference _sfxMachineLeverPull;

    void PullDown(Object& stick) const;
    static void ShowStick(Object& stick) { stick.SetActive(true); }
    static void HideStick(Object& stick) { stick.SetActive(false); }

protected:
    void SlideOut(Object& box, Object& stick, float boxX, Callback<> done) const;
    void SlideIn(Object& box, Object& stick, float boxX, Callback<> done = {}) const;
};

}  // namespace TL::World::Game::ColourMixing
