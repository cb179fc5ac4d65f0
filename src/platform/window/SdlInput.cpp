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

void SdlInput::SetBack(bool down) {
    level_.back = down;
    if (down) backSincePoll_ = true;
}

void SdlInput::Poll(InputSample& sample) {
    sample = level_;
    sample.pressed = level_.pressed || pressedSincePoll_;
    sample.back = level_.back || backSincePoll_;
    pressedSincePoll_ = backSincePoll_ = false;
}

}  // namespace henstorm
