#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/Autopilot.h"
#include "platform/input/InputBackend.h"
#include "platform/input/InputRecording.h"

namespace henstorm {

class AutopilotDriver;
class InputRecorder;
class SdlInput;
struct Clock;

/// The input of a run, as the command line asks for it: the window's (mouse, touch, keys and game
/// controllers) or a replayed input file (`--replay`), the autopilot on top with `--autoplay` (the
/// player's or the file's press wins while it is held), and all of it recorded with `--record`.
/// Main thread.
class RunInput {
public:
    RunInput();
    ~RunInput();

    /// Reads the input file to replay; false with a one-line `error`.
    bool LoadReplay(const std::string& path, std::string& error);
    /// The replayed file, or nullptr.
    const InputRecording* replay() const { return replay_ ? &*replay_ : nullptr; }

    /// What a run needs to be built with.
    struct Plan {
        /// The window feeds the game (a window run that replays nothing).
        bool window = false;
        /// Flies the ship; null for none.
        std::unique_ptr<Autopilot> autopilot;
        /// Records everything the game gets, with this clock (the world's) for frame times.
        const Clock* recordClock = nullptr;
        std::optional<std::uint64_t> seed;
        std::string scene;
    };
    /// The back-end for the world's input module (which owns it; this keeps the pieces it needs).
    std::unique_ptr<InputBackend> Build(Plan plan);

    /// The back-end the window feeds, or nullptr when the window does not feed the game.
    SdlInput* windowInput() const { return windowInput_; }
    /// The autopilot's driver, or nullptr.
    AutopilotDriver* autopilot() const { return autopilot_.get(); }
    /// The input file of the run so far; empty when nothing is recorded.
    std::string RecordedText() const;

private:
    std::optional<InputRecording> replay_;
    std::unique_ptr<AutopilotDriver> autopilot_;
    SdlInput* windowInput_ = nullptr;
    InputRecorder* recorder_ = nullptr;
};

}  // namespace henstorm
