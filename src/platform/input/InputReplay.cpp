#include "platform/input/InputReplay.h"

#include "platform/input/InputRecording.h"

namespace henstorm {

void InputReplay::Poll(InputSample& sample) {
    ++frame_;
    const auto& events = recording_.events;
    for (; next_ < events.size() && events[next_].frame <= frame_; ++next_) {
        const InputEvent& e = events[next_];
        switch (e.kind) {
            case InputEvent::Kind::Press:
            case InputEvent::Kind::Move:
                pointer_ = {e.x, e.y};
                pointerSet_ = true;
                if (e.kind == InputEvent::Kind::Press) state_.pressed = true;
                break;
            case InputEvent::Kind::Release:
                state_.pressed = false;
                break;
            case InputEvent::Kind::KeyDown:
            case InputEvent::Kind::KeyUp:
                state_.keys.Set(e.key, e.kind == InputEvent::Kind::KeyDown);
                break;
            case InputEvent::Kind::Stick:
                state_.stick = {static_cast<float>(e.x), static_cast<float>(e.y)};
                break;
            case InputEvent::Kind::Focus:
                state_.focused = e.focused;
                break;
            case InputEvent::Kind::FrameSeconds:
                break;  // the frame loop asks the recording for it
        }
    }
    // Every frame, so a window resized during the replay still presses the same spot of the field.
    if (pointerSet_) state_.pointer = pointer_.ToScreen();
    sample = state_;
}

}  // namespace henstorm
