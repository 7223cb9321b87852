#pragma once

#include <cstdint>

#include "engine/base/Math.h"

namespace Engine {

/// Uniform random numbers that repeat for a seed, on every platform.
class RandomSource final {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    /// In [from, to); `from` when the range is empty.
    int Int(int from, int to);
    /// In [from, to].
    float Float(float from = 0, float to = 1);
    Vec2 InsideUnitCircle();

private:
    std::uint32_t Next();

    std::uint64_t _state;
};

}  // namespace Engine
