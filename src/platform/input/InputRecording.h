#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/InputEvent.h"

namespace henstorm {

/// An input file: every input event of a run with its frame number, the seed and first scene of the
/// run, and the frame it ended at. Text, one line each; docs/input.md describes the format. `Parse` is
/// strict (input files are written by hand for tests too): an unknown line, a bad number, frames out of
/// order, a press that goes down twice or a missing "end" line is an error naming the line.
class InputRecording {
public:
    /// The format version this build reads and writes.
    static constexpr int kVersion = 1;
    /// Files above this size are refused before they are read.
    static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;
    /// Reference canvas the positions are given in.
    static constexpr double kCanvasWidth = 1080;
    static constexpr double kCanvasHeight = 1920;

    /// The seed of the recorded run, when it gave one.
    std::optional<std::uint64_t> seed;
    /// The scene the recorded run started in (empty: build index 0).
    std::string scene;
    /// In frame order; events of one frame in the order they happened.
    std::vector<InputEvent> events;
    /// The last frame of the run.
    std::uint64_t endFrame = 0;

    /// Reads `text`; false with a one-line `error` ("line 12: ..."), leaving `out` unspecified.
    static bool Parse(std::string_view text, InputRecording& out, std::string& error);
    /// Reads and parses the file at `path`; false with a one-line `error`.
    static bool Load(const std::string& path, InputRecording& out, std::string& error);

    /// The first lines of a file: the format line, then the seed and scene when given.
    static std::string Header(std::optional<std::uint64_t> seed, std::string_view scene);
    /// Appends `event` as one line of a file.
    static void AppendLine(const InputEvent& event, std::string& text);
    /// Appends the closing line: the run ended after frame `frame`.
    static void AppendEnd(std::uint64_t frame, std::string& text);

    /// The frame time the recorded run used for `frame` (its last "dt" at or before it), or nothing.
    std::optional<float> FrameSecondsAt(std::uint64_t frame) const;

private:
    bool Check(std::string& error);

    std::vector<std::pair<std::uint64_t, float>> frameSeconds_;  // the "dt" events, in frame order
};

}  // namespace henstorm
