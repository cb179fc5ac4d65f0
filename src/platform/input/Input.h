#pragma once

#include "platform/base/Vector3.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"

namespace henstorm {

/// The current world's input for this frame, as the game reads it. Positions are pixels with the
/// origin at the BOTTOM-left (y grows upwards, as world space does). Button 0 is the primary press
/// (left mouse button or first finger); other buttons never report. Without an `InputModule` in the
/// world nothing is ever pressed. Keys and the move direction read as none while a view of the platform's
/// own has taken them (`InputModule::CaptureKeys`). Main thread.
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
    /// True in the frame the key was let go.
    static bool GetKeyUp(KeyCode key);
    /// Where the move keys (arrows, W, A, S, D) and a controller's left stick point together: each axis
    /// in [-1, 1], length at most 1, y up; zero when none is held.
    static Vector2 moveDirection();
    /// True while the window has the focus.
    static bool hasFocus();
    /// True in the frame the window lost the focus (an interruption, as a call is on a phone).
    static bool focusLost();
};

}  // namespace henstorm
