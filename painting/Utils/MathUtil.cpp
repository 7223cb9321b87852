/*
 * Wraps a number into a range by adding or taking off whole multiples of the range's length.
 */
#include "painting/Utils/MathUtil.h"

#include <cmath>

#include "engine/base/Log.h"

namespace Kelvara::Games::Painting::Utils::MathUtil {

float LoopValue(float value, float min, float max) {
    const float range = max - min;
    if (range < 0) Engine::Log::Error("max must be greater than min");
    // In [0, 360], 370 becomes 10 and 720 becomes 0, but 360 itself is returned as it is.
    if (value > max) return value - range * (std::trunc((value - max) / range) + 1);
    if (value < min) return value - range * (std::trunc((value - min) / range) - 1);
    return value;
}

}  // namespace Kelvara::Games::Painting::Utils::MathUtil
