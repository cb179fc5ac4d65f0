#pragma once

#include "platform/base/Vector2.h"
#include "platform/input/KeySet.h"
#include "platform/input/Touch.h"

namespace henstorm {

/// The input of the current frame as the game reads it (pixels, origin at the BOTTOM-left).
struct InputState {
    bool pressBegan = false;
    bool pressHeld = false;
    bool pressEnded = false;
    Vector2 pointer;
    /// 1 from the frame a press begins up to and including the frame it ends; else 0.
    int touchCount = 0;
    /// The primary touch; meaningful while `touchCount` is 1.
    Touch touch;
    KeySet keysHeld;
    KeySet keysDown;
    KeySet keysUp;
    /// Move keys and stick together, each axis in [-1, 1], length at most 1, y up.
    Vector2 move;
    bool focused = true;
    /// The focus went away this frame.
    bool focusLost = false;
};

}  // namespace henstorm
