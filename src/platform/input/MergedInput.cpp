#include "platform/input/MergedInput.h"

namespace henstorm {

void MergedInput::Poll(InputSample& sample) {
    primary_->Poll(first_);
    secondary_->Poll(second_);
    cut_ = first_.pressed || (cut_ && second_.pressed);
    const bool secondaryPresses = second_.pressed && !cut_;
    sample = first_;
    if (secondaryPresses) {
        sample.pressed = true;
        sample.pointer = second_.pointer;
    }
    sample.keys = first_.keys | second_.keys;
    if (second_.stick.SqrLength() > first_.stick.SqrLength()) sample.stick = second_.stick;
    sample.focused = first_.focused && second_.focused;
}

}  // namespace henstorm
