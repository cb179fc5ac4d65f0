#pragma once

#include <functional>

#include "platform/tween/RotateOptions.h"
#include "platform/tween/TweenHandle.h"

namespace henstorm {

class Transform;

/// The game's entry to the current world's `TweenRunner`. Without one, nothing runs: an error is
/// logged and the handle is inactive. Main thread; safe to call from tween callbacks.
class Tween {
public:
    /// Calls `fn` once after `seconds` of game time (real time with `unscaled`).
    static TweenHandle DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);
    /// Turns `target`'s local z rotation to the absolute angle `degreesZ` (degrees, no wrapping) over
    /// `seconds` of game time.
    static TweenHandle Rotate(Transform& target, float degreesZ, float seconds, Ease ease = Ease::Linear);
    /// The same with every option: relative angle, real time, completion callback.
    static TweenHandle Rotate(Transform& target, float degreesZ, float seconds, RotateOptions options);
};

}  // namespace henstorm
