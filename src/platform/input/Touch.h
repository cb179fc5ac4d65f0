#pragma once

#include "platform/base/Vector2.h"
#include "platform/input/TouchPhase.h"

namespace henstorm {

/// One touch as the game sees it; positions in pixels with the origin at the BOTTOM-left.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Position change since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Ended;
};

}  // namespace henstorm
