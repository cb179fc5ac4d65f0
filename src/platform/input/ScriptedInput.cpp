#include "platform/input/ScriptedInput.h"

namespace henstorm {

void ScriptedInput::Press(Vector2 pixels) {
    next_.pointer = pixels;
    next_.pressed = true;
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

void ScriptedInput::PressBack() { next_.back = true; }

void ScriptedInput::Poll(InputSample& sample) {
    sample = next_;
    next_.back = false;
    if (liftAfterPoll_) Lift();
}

}  // namespace henstorm
