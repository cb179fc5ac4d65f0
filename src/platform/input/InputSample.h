#pragma once

#include "platform/base/Vector2.h"

namespace henstorm {

/// What an input back-end reports for one frame: levels, not edges. A press (or back key press)
/// that starts and ends between two polls must be reported as held for one poll, so no tap is lost.
struct InputSample {
    /// The primary press (left mouse button or first finger) is down.
    bool pressed = false;
    /// Pointer (or finger) position in pixels, origin at the TOP-left as windows report it.
    Vector2 pointer;
    /// The back key (Escape) is down.
    bool back = false;
};

}  // namespace henstorm
