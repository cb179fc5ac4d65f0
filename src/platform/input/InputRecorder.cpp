/*
 * Wraps another back-end and turns the differences between successive samples into lines of text.
 * Poll fills one InputEvent per frame, reuses it for each change it finds and remembers the sample
 * in last_ for the next comparison. Text adds the end line to a copy, so it can be called in the
 * middle of a run and recording goes on.
 */
#include "platform/input/InputRecorder.h"

#include "platform/engine/Clock.h"
#include "platform/input/CanvasPoint.h"
#include "platform/input/InputRecording.h"

namespace henstorm {

namespace {
// Recordings grow by a line or two a frame; a first block saves early regrowth.
constexpr std::size_t kInitialBytes = 64 * 1024;
}  // namespace

InputRecorder::InputRecorder(std::unique_ptr<InputBackend> inner, const Clock& clock,
                             std::optional<std::uint64_t> seed, std::string_view scene)
    : inner_(std::move(inner)), clock_(clock), text_(InputRecording::Header(seed, scene)) {
    text_.reserve(kInitialBytes);
}

void InputRecorder::Poll(InputSample& sample) {
    inner_->Poll(sample);
    InputEvent event;
    event.frame = ++frames_;
    auto note = [&](InputEvent::Kind kind) {
        event.kind = kind;
        InputRecording::AppendLine(event, text_);
    };
    // lastSeconds_ starts at -1, which no ordinary frame time equals, so the first poll writes a
    // dt line.
    if (clock_.unscaledDeltaTime != lastSeconds_) {
        event.seconds = lastSeconds_ = clock_.unscaledDeltaTime;
        note(InputEvent::Kind::FrameSeconds);
    }
    if (sample.pointer != last_.pointer || sample.pressed != last_.pressed) {
        const CanvasPoint canvas = CanvasPoint::FromScreen(sample.pointer);
        event.x = canvas.x;
        event.y = canvas.y;
    }
    // A press line carries its own position, so a pointer jump in the same frame needs no extra
    // Move.
    if (sample.pressed && !last_.pressed) {
        note(InputEvent::Kind::Press);
    } else if (sample.pointer != last_.pointer) {
        note(InputEvent::Kind::Move);
    }
    // A release line holds no position, so the Move to the final spot is written before it.
    if (!sample.pressed && last_.pressed) note(InputEvent::Kind::Release);
    for (int i = 0; i < kKeyCodeCount; ++i) {
        event.key = static_cast<KeyCode>(i);
        if (sample.keys.Has(event.key) != last_.keys.Has(event.key))
            note(sample.keys.Has(event.key) ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp);
    }
    // The stick reuses event.x and event.y, so the pointer lines must already be written by now.
    if (sample.stick != last_.stick) {
        event.x = sample.stick.x;
        event.y = sample.stick.y;
        note(InputEvent::Kind::Stick);
    }
    if (sample.focused != last_.focused) {
        event.focused = sample.focused;
        note(InputEvent::Kind::Focus);
    }
    last_ = sample;
}

std::string InputRecorder::Text() const {
    std::string text = text_;
    InputRecording::AppendEnd(frames_, text);
    return text;
}

}  // namespace henstorm
