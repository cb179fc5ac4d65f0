#pragma once

#include <functional>

#include "platform/tween/Ease.h"

namespace henstorm {

/// How `Tween::Rotate` moves a transform's local z rotation.
struct RotateOptions {
    Ease ease = Ease::Linear;
    /// false: the angle is the end value (1845 from 0 turns five times and ends on 45 degrees, no
    /// wrapping); true: the angle is added to the rotation at the start.
    bool relative = false;
    /// Runs in real time, also while the time scale is 0.
    bool unscaled = false;
    /// Called once when the target angle is reached; not when killed or when the object goes.
    std::function<void()> onComplete;
};

}  // namespace henstorm
