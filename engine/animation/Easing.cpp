#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Draws back by a tenth before it sets off.
float Back(float t) {
    constexpr float pull = 1.7f;
    return t * t * (t + pull * (t - 1));
}

/// A dropped ball that keeps half of its speed at each of three bounces.
float Bounce(float t) {
    // Time is counted in lengths of the first fall.
    float time = t * 2.75f;
    if (time < 1) return time * time;
    time -= 1;
    float rise = 0.5f;
    for (; time > 2 * rise && rise > 0.125f; rise /= 2) time -= 2 * rise;
    return 1 - time * (2 * rise - time);
}

float InOut(float t, float power) {
    return t < 0.5f ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

/// Two swings to and fro that die away.
float Shake(float t) {
    return std::sin(t * 4 * Pi) * std::min(1.f, (1 - t) / 0.85f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return ease == Ease::Shake ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Step: return 0;
        case Ease::InSine: return 1 - std::cos(t * Pi / 2);
        case Ease::OutSine: return std::sin(t * Pi / 2);
        case Ease::InOutSine: return (1 - std::cos(t * Pi)) / 2;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return t * (2 - t);
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.f);
        case Ease::InOutCubic: return InOut(t, 3);
        case Ease::InOutQuart: return InOut(t, 4);
        case Ease::OutQuint: return 1 - std::pow(1 - t, 5.f);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return 1 - Back(1 - t);
        case Ease::OutBounce: return Bounce(t);
        case Ease::OutElastic: return 1 - std::exp(-7 * t) * std::cos(t * 6.5f * Pi);
        case Ease::Shake: return Shake(t);
    }
    return t;
}

}  // namespace Engine
