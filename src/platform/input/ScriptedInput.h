#pragma once

#include "platform/input/InputBackend.h"

namespace henstorm {

/// An input back-end driven by code (tests, the autopilot). Each call changes what the next polls
/// report; positions are pixels with the origin at the TOP-left, like a window's.
class ScriptedInput : public InputBackend {
public:
    /// Puts the primary press down at `pixels`, held from the next poll until `Lift`.
    void Press(Vector2 pixels);
    /// Moves the pointer (and the press, if held).
    void MoveTo(Vector2 pixels);
    /// Lifts the press at the next poll.
    void Lift();
    /// A press at `pixels` held for exactly one poll.
    void Tap(Vector2 pixels);
    /// `key` down for exactly one poll (right after another poll that held it, it only reads as held).
    void PressKey(KeyCode key);
    /// `key` held from the next poll until released.
    void HoldKey(KeyCode key, bool held);
    /// The controller's left stick (each axis in [-1, 1], y up) from the next poll on.
    void SetStick(Vector2 direction);
    /// The window loses the focus (`false`) or gets it back, from the next poll on.
    void SetFocus(bool focused);

    /// Reports the scripted state, then ends one-poll taps and key presses.
    void Poll(InputSample& sample) override;

private:
    InputSample next_;
    KeySet releaseAfterPoll_;
    bool liftAfterPoll_ = false;
};

}  // namespace henstorm
