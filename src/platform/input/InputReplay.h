#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/input/CanvasPoint.h"
#include "platform/input/InputBackend.h"

namespace henstorm {

class InputRecording;

/// Feeds a recorded run's input back, frame by frame: poll N reports the input as the recording left
/// it at frame N (positions turned from canvas units into pixels at the current `Screen` size). After
/// the recording's last event the input stays as it was. Main thread.
class InputReplay : public InputBackend {
public:
    /// Plays `recording`, which must outlive this.
    explicit InputReplay(const InputRecording& recording) : recording_(recording) {}

    void Poll(InputSample& sample) override;

private:
    const InputRecording& recording_;
    std::size_t next_ = 0;
    std::uint64_t frame_ = 0;
    InputSample state_;
    CanvasPoint pointer_;
    bool pointerSet_ = false;  // until the first press or move the pointer stays where a fresh one is
};

}  // namespace henstorm
