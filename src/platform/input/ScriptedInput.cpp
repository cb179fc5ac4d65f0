/*
 * Calls edit one pending sample that persists across polls; `Poll` copies it out, then undoes the
 * one-poll parts, so calls made between two polls collapse into their final state.
 */
#include "platform/input/ScriptedInput.h"

namespace henstorm {

void ScriptedInput::Press(Vector2 pixels) {
    next_.pointer = pixels;
    next_.pressed = true;
    // A `Tap` not yet polled would otherwise lift this press after one poll.
    liftAfterPoll_ = false;
}

void ScriptedInput::MoveTo(Vector2 pixels) { next_.pointer = pixels; }

void ScriptedInput::Lift() {
    next_.pressed = false;
    liftAfterPoll_ = false;
}

void ScriptedInput::Tap(Vector2 pixels) {
    Press(pixels);
    liftAfterPoll_ = true;
}

void ScriptedInput::PressKey(KeyCode key) {
    next_.keys.Set(key, true);
    releaseAfterPoll_.Set(key, true);
}

void ScriptedInput::HoldKey(KeyCode key, bool held) {
    next_.keys.Set(key, held);
    // Drops a release still pending from `PressKey`, which would end this hold after one poll.
    releaseAfterPoll_.Set(key, false);
}

void ScriptedInput::SetStick(Vector2 direction) { next_.stick = direction; }

void ScriptedInput::SetFocus(bool focused) { next_.focused = focused; }

void ScriptedInput::Poll(InputSample& sample) {
    sample = next_;
    next_.keys = next_.keys.Without(releaseAfterPoll_);
    releaseAfterPoll_ = {};
    if (liftAfterPoll_) Lift();
}

}  // namespace henstorm
