#pragma once

#include "platform/input/InputBackend.h"

namespace henstorm {

/// The window's input back-end: the window feeds it mouse, touch and key events as they arrive and
/// the input module polls it once per frame. A press or back key that goes down and up between two
/// polls is reported as held for one poll, so no tap is lost. Positions are screen pixels (the play
/// field's top-left is the origin). Main thread.
class SdlInput : public InputBackend {
public:
    /// The primary press (left button or first finger) went down at `pixels`.
    void PressDown(Vector2 pixels);
    /// The pointer (or the pressing finger) moved.
    void MoveTo(Vector2 pixels);
    /// The primary press was lifted at `pixels`.
    void PressUp(Vector2 pixels);
    /// The back key (Escape) went down or up.
    void SetBack(bool down);

    void Poll(InputSample& sample) override;

private:
    InputSample level_;
    bool pressedSincePoll_ = false;
    bool backSincePoll_ = false;
};

}  // namespace henstorm
