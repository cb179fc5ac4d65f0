#pragma once

#include "platform/input/InputBackend.h"

namespace henstorm {

/// The window's input back-end: the window feeds it mouse, touch, key, controller and focus events as
/// they arrive and the input module polls it once per frame. A press or key that goes down and up
/// between two polls is reported as held for one poll, and a focus lost and got back between two polls
/// as lost for one, so nothing is missed. Positions are screen pixels (the play field's top-left is the
/// origin). Main thread.
class SdlInput : public InputBackend {
public:
    /// The primary press (left button or first finger) went down at `pixels`.
    void PressDown(Vector2 pixels);
    /// The pointer (or the pressing finger) moved.
    void MoveTo(Vector2 pixels);
    /// The primary press was lifted at `pixels`.
    void PressUp(Vector2 pixels);
    /// A keyboard key went down or up.
    void SetKey(KeyCode key, bool down);
    /// The keys the game controllers' buttons hold, all of them together.
    void SetControllerKeys(KeySet held);
    /// Where the controllers' left sticks point (see `InputSample::stick`).
    void SetStick(Vector2 direction);
    /// The window got or lost the focus.
    void SetFocus(bool focused);

    void Poll(InputSample& sample) override;

private:
    InputSample level_;
    KeySet keyboard_;
    KeySet controllers_;
    KeySet downSincePoll_;
    bool pressedSincePoll_ = false;
    bool focusLostSincePoll_ = false;
};

}  // namespace henstorm
