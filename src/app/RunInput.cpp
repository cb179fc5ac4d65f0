/*
 * Stacks the input back-ends of a run: a replay or the window at the base, the autopilot's
 * scripted input merged with it, and a recorder around the whole. Build gives the stack away but
 * keeps pointers into it, which hold while the stack lives. LoadReplay must come before Build.
 */
#include "app/RunInput.h"

#include "app/AutopilotDriver.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputReplay.h"
#include "platform/input/MergedInput.h"
#include "platform/input/ScriptedInput.h"
#include "platform/window/SdlInput.h"

namespace henstorm {

RunInput::RunInput() = default;
// Defined here, where AutopilotDriver is complete, as its unique_ptr needs.
RunInput::~RunInput() = default;

bool RunInput::LoadReplay(const std::string& path, std::string& error) {
    InputRecording recording;
    if (!InputRecording::Load(path, recording, error)) return false;
    replay_ = std::move(recording);
    return true;
}

std::unique_ptr<InputBackend> RunInput::Build(Plan plan) {
    std::unique_ptr<InputBackend> player;
    if (replay_) {
        player = std::make_unique<InputReplay>(*replay_);
    } else if (plan.window) {
        auto window = std::make_unique<SdlInput>();
        windowInput_ = window.get();
        player = std::move(window);
    }
    std::unique_ptr<InputBackend> input;
    if (plan.autopilot) {
        auto scripted = std::make_unique<ScriptedInput>();
        // The driver refers to the scripted input itself, which stays put when its unique_ptr is
        // moved below.
        autopilot_ = std::make_unique<AutopilotDriver>(std::move(plan.autopilot), *scripted);
        if (player) {
            auto merged = std::make_unique<MergedInput>(std::move(player), std::move(scripted));
            autopilot_->YieldTo(*merged);
            input = std::move(merged);
        } else {
            input = std::move(scripted);
        }
    } else {
        // With no source at all, a bare ScriptedInput keeps the result from being null.
        input = player ? std::move(player) : std::make_unique<ScriptedInput>();
    }
    if (!plan.recordClock) return input;
    auto recorder =
        std::make_unique<InputRecorder>(std::move(input), *plan.recordClock, plan.seed, plan.scene);
    recorder_ = recorder.get();
    return recorder;
}

std::string RunInput::RecordedText() const { return recorder_ ? recorder_->Text() : std::string(); }

}  // namespace henstorm
