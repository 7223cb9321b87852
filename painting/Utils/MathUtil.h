/*
 * Offers a wrap for floats and one-step wraps for integers, whose upper bound is exclusive where
 * the float one is inclusive.
 */
#pragma once

namespace Kelvara::Games::Painting::Utils::MathUtil {

/// Wraps `value` into [min, max].
float LoopValue(float value, float min, float max);

// With bounds 0 and 3, 1 goes on to 2, and 2 goes back to 0.
constexpr int IncrementIntLoop(int valueToIncrement, int minValueInclusive, int maxValueExclusive) {
    return valueToIncrement + 1 >= maxValueExclusive ? minValueInclusive : valueToIncrement + 1;
}

// With bounds 0 and 3, 0 goes round to 2.
constexpr int DecrementIntLoop(int valueToDecrement, int minValueInclusive, int maxValueExclusive) {
    return valueToDecrement - 1 < minValueInclusive ? maxValueExclusive - 1 : valueToDecrement - 1;
}

}  // namespace Kelvara::Games::Painting::Utils::MathUtil
