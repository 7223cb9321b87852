/*
 * Delays the mix by LookAhead frames and lowers one gain for both channels as soon as a peak
 * enters, so that the gain is down when the peak comes out.
 */
#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

// Longer than a cycle of the lowest notes, so that the gain does not ride their waveform.
constexpr int HoldFrames = AudioRate / 50;
constexpr float RecoveryPerFrame = 1 / (0.15f * AudioRate);

}  // namespace

void Limiter::Process(std::span<float> samples) {
    for (size_t i = 0; i + 1 < samples.size(); i += AudioChannels) {
        FollowPeak(std::max(std::abs(samples[i]), std::abs(samples[i + 1])));
        const auto [left, right] = std::exchange(_delayed[_next], {samples[i], samples[i + 1]});
        _next = (_next + 1) % LookAhead;
        samples[i] = left * _gain;
        samples[i + 1] = right * _gain;
    }
}

void Limiter::FollowPeak(float peak) {
    if (peak > Ceiling) {
        const float allowed = Ceiling / peak;
        _target = std::min(_target, allowed);
        // A peak of 1.9 allows a gain of 0.5; from 1 that is 0.5 / 96 a frame, which gets there
        // within the delay.
        _slope = std::max(_slope, (_gain - allowed) / LookAhead);
        _hold = HoldFrames;
    }
    if (_hold > 0) {
        --_hold;
        _gain = std::max(_target, _gain - _slope);
    } else {
        // The target rises too, or the next peak would be held to the old, lower one.
        _gain = _target = std::min(1.0f, _gain + RecoveryPerFrame);
        _slope = 0;
    }
}

}  // namespace Engine
