#pragma once

#include "platform/base/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace henstorm {

/// The current world's input for this frame, as the game reads it. Positions are pixels with the
/// origin at the BOTTOM-left (y grows upwards, as world space does). Button 0 is the primary press
/// (left mouse button or first finger); other buttons never report. Without an `InputModule` in the
/// world nothing is ever pressed. Main thread.
class Input {
public:
    /// True in the frame the press began.
    static bool GetMouseButtonDown(int button);
    /// True in every frame the press is held, the first one included.
    static bool GetMouseButton(int button);
    /// True in the frame the press was lifted.
    static bool GetMouseButtonUp(int button);
    /// The pointer position (z is 0).
    static Vector3 mousePosition();
    /// 1 while a touch is down (including its Ended frame), else 0.
    static int touchCount();
    /// Touch 0 while `touchCount` is 1; otherwise an Ended touch at the pointer position.
    static Touch GetTouch(int index);
    /// True in the frame the key went down.
    static bool GetKeyDown(KeyCode key);
    /// True while the key is held.
    static bool GetKey(KeyCode key);
};

}  // namespace henstorm
