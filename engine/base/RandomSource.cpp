#include "engine/base/RandomSource.h"

namespace Engine {

int RandomSource::Int(int from, int to) {
    if (to <= from) return from;
    return int(from + std::int64_t(Next() * std::uint64_t(std::int64_t(to) - from) >> 32));
}

float RandomSource::Float(float from, float to) {
    return from + (to - from) * float(double(Next()) / UINT32_MAX);
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Float(-1, 1), Float(-1, 1)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

// SplitMix64: the standard library's distributions differ between platforms, and its header is slow to compile.
std::uint32_t RandomSource::Next() {
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return std::uint32_t((mixed ^ mixed >> 31) >> 32);
}

}  // namespace Engine
