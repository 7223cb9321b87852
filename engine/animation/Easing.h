#pragma once

namespace Engine {

enum class Ease {
    Linear,
    /// Holds the first value until the end.
    Step,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InOutQuart,
    OutQuint,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
    /// Swings to the end value, past the start the other way, and settles back at the start.
    Shake,
};

/// Maps time from 0 to 1 onto progress.
float ApplyEase(Ease ease, float t);

}  // namespace Engine
