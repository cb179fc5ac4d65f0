#pragma once

#include "platform/base/Vector2.h"
#include "platform/input/KeySet.h"

namespace henstorm {

/// What an input back-end reports for one frame: levels, not edges. A press, key or focus loss that
/// starts and ends between two polls must be reported for one poll, so no tap is lost.
struct InputSample {
    /// The primary press (left mouse button or first finger) is down.
    bool pressed = false;
    /// Pointer (or finger) position in pixels, origin at the TOP-left as windows report it.
    Vector2 pointer;
    /// The keys held (a controller's buttons as the keys they stand for).
    KeySet keys;
    /// Where a controller's left stick points, each axis in [-1, 1], y up, zero inside the dead zone.
    Vector2 stick;
    /// The window has the focus (a phone app is in front).
    bool focused = true;
};

}  // namespace henstorm
