/*
 * Gathers window events into a current state plus records of what happened since the last poll.
 * `Poll` combines the two into the sample and then clears only the records.
 */
#include "platform/window/SdlInput.h"

namespace henstorm {

void SdlInput::PressDown(Vector2 pixels) {
    level_.pointer = pixels;
    level_.pressed = true;
    pressedSincePoll_ = true;
}

void SdlInput::MoveTo(Vector2 pixels) { level_.pointer = pixels; }

void SdlInput::PressUp(Vector2 pixels) {
    level_.pointer = pixels;
    level_.pressed = false;
}

void SdlInput::SetKey(KeyCode key, bool down) {
    keyboard_.Set(key, down);
    // Releasing the key does not clear this record, so a quick tap survives until `Poll`.
    if (down) downSincePoll_.Set(key, true);
}

void SdlInput::SetControllerKeys(KeySet held) {
    // Only newly held keys are recorded: going from Return to Return and P adds just P. This must
    // come before `controllers_` is replaced.
    downSincePoll_ = downSincePoll_ | held.Without(controllers_);
    controllers_ = held;
}

void SdlInput::SetStick(Vector2 direction) { level_.stick = direction; }

void SdlInput::SetFocus(bool focused) {
    level_.focused = focused;
    if (!focused) focusLostSincePoll_ = true;
}

void SdlInput::Poll(InputSample& sample) {
    sample = level_;
    sample.pressed = level_.pressed || pressedSincePoll_;
    sample.keys = keyboard_ | controllers_ | downSincePoll_;
    // A loss of focus since the last poll wins even if the focus is already back.
    sample.focused = level_.focused && !focusLostSincePoll_;
    pressedSincePoll_ = focusLostSincePoll_ = false;
    downSincePoll_ = {};
}

}  // namespace henstorm
