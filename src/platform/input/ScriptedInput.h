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
    /// The back key, down for exactly one poll.
    void PressBack();

    /// Reports the scripted state, then ends one-poll taps and back presses.
    void Poll(InputSample& sample) override;

private:
    InputSample next_;
    bool liftAfterPoll_ = false;
};

}  // namespace henstorm
