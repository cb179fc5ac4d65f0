/*
 * Polls both back-ends every time, primary first, then picks one press for the sample and combines
 * keys, stick and focus; flags kept from one poll to the next decide whose press is reported.
 */
#include "platform/input/MergedInput.h"

namespace henstorm {

void MergedInput::Poll(InputSample& sample) {
    primary_->Poll(first_);
    secondary_->Poll(second_);
    const bool primaryBegan = first_.pressed && !primaryHeld_;
    primaryHeld_ = first_.pressed;
    const bool deliverTakeover = takeoverDue_;
    takeoverDue_ = false;
    cut_ = first_.pressed || deliverTakeover || (cut_ && second_.pressed);
    sample = first_;
    bool showsSecondary = false;
    if (deliverTakeover) {
        sample.pressed = true;
        // A primary still down reports where it is now; a tap already lifted uses the position
        // saved one poll earlier.
        if (!first_.pressed) sample.pointer = takeoverPointer_;
    } else if (primaryBegan && secondaryShown_) {
        takeoverDue_ = true;
        takeoverPointer_ = first_.pointer;
        sample.pressed = false;
    } else if (second_.pressed && !cut_) {
        sample.pressed = true;
        sample.pointer = second_.pointer;
        showsSecondary = true;
    }
    secondaryShown_ = showsSecondary;
    sample.keys = first_.keys | second_.keys;
    if (second_.stick.SqrLength() > first_.stick.SqrLength()) sample.stick = second_.stick;
    sample.focused = first_.focused && second_.focused;
}

}  // namespace henstorm
