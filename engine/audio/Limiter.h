#pragma once

#include <array>
#include <span>

#include "engine/audio/PcmSource.h"

namespace Engine {

/// Keeps a mix below full scale without distorting it: it looks two milliseconds ahead and turns the whole mix down
/// just before a peak arrives. A mix that stays below the ceiling is only delayed.
class Limiter final {
public:
    static constexpr float Ceiling = 0.95f;
    static constexpr int LookAhead = 96;

    void Process(std::span<float> samples);

private:
    void FollowPeak(float peak);

    std::array<std::array<float, AudioChannels>, LookAhead> _delayed{};
    size_t _next = 0;
    float _gain = 1;
    float _target = 1;
    float _slope = 0;
    int _hold = 0;
};

}  // namespace Engine
