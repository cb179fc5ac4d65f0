#pragma once

namespace henstorm {

/// Easing curves for tweens: how progress in time maps to progress in value.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    InOutSine,
    /// Slow start, fastest at the end (a quarter sine).
    InSine,
    /// Overshoots the target by about 10% before settling on it.
    OutBack,
};

/// The eased progress for time progress `t` in [0, 1]; 0 and 1 map to exactly 0 and 1.
float ApplyEase(Ease ease, float t);

}  // namespace henstorm
