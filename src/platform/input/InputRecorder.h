#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input/InputBackend.h"

namespace henstorm {

struct Clock;

/// Records a run's input: passes another back-end's samples on unchanged and notes, frame by frame,
/// everything that changed (the frame time, presses and moves in canvas units, keys, the stick, the
/// focus) as the lines of an input file (`InputRecording`). Frame numbers count the polls, one a frame,
/// from 1. Positions need the current world's `Screen`. Main thread.
class InputRecorder : public InputBackend {
public:
    /// Records what `inner` reports; `clock` (the world's, outliving this) gives each frame's time.
    /// `seed` and `scene` go into the file's header.
    InputRecorder(std::unique_ptr<InputBackend> inner, const Clock& clock, std::optional<std::uint64_t> seed,
                  std::string_view scene);

    void Poll(InputSample& sample) override;

    /// The file so far, closed with its "end" line at the last frame polled.
    std::string Text() const;

private:
    std::unique_ptr<InputBackend> inner_;
    const Clock& clock_;
    InputSample last_;
    float lastSeconds_ = -1;
    std::uint64_t frames_ = 0;
    std::string text_;
};

}  // namespace henstorm
