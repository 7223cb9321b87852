#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Bench {

/// One measured number, with the limit that it should keep to, if it has one.
struct Figure {
    std::string key;
    double value = 0;
    std::string meaning;
    std::optional<double> atLeast;
    std::optional<double> atMost;

    bool IsMet() const { return value >= atLeast.value_or(value) && value <= atMost.value_or(value); }
};

using Figures = std::vector<Figure>;

// One function, in a file of its own, for each group that main.cpp lists. Each makes and ends its own `Application`.
Figures MeasureStart();
Figures MeasureScenes();
Figures MeasureMemory();
Figures MeasurePainting();
Figures MeasureRest();

/// What `MeasureMemory` runs this program again for, with `PlayFlag`: it only plays the app, and prints what it held.
void PlayForMemory();
inline constexpr const char* PlayFlag = "--play-for-memory";
/// The same for `MeasureRest`, which has the app shown in a window on the real clock.
void PlayForRest();
inline constexpr const char* RestFlag = "--play-for-rest";

}  // namespace Bench
