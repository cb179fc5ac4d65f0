#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/RunLimit.h"
#include "platform/window/FramePacer.h"

namespace henstorm {

class AutopilotDriver;
class FrameRenderer;
class InputRecording;
class RunWatch;
class Screenshot;
class SdlInput;
class SdlWindow;
class World;

/// The window's frame loop: handles the window's events, paces frames to the application's target
/// frame rate with real frame times, pauses the application while the window is minimised or (unless
/// it runs in the background) unfocused (the time away counts as real time), toggles the debug overlay
/// on F3, and ends on close, on a quit request or at the run limit. The screenshot (optional) keeps the
/// frame at `--screenshot-at`, or the last one. A replay (optional) steps each frame with the time its
/// recorded run used, paced in real time. The watch (optional) follows the play scene's run for the
/// summary; the window stays open after the run ends. The parts are not owned.
class WindowLoop {
public:
    WindowLoop(World& world, SdlWindow& window, FrameRenderer& renderer, SdlInput* input,
               AutopilotDriver* autopilot, Screenshot* screenshot, RunLimit limit,
               const InputRecording* replay = nullptr, RunWatch* watch = nullptr)
        : world_(world),
          window_(window),
          renderer_(renderer),
          input_(input),
          autopilot_(autopilot),
          screenshot_(screenshot),
          limit_(limit),
          replay_(replay),
          watch_(watch) {}

    /// Runs to the end; `afterFirstFrame` is called once, when the first frame is on screen. false with
    /// `error` when the screenshot cannot be written.
    bool Run(std::string& error, const std::function<void()>& afterFirstFrame);

private:
    /// Pauses or resumes the application to match the window; true while paused.
    bool FollowWindowState();

    World& world_;
    SdlWindow& window_;
    FrameRenderer& renderer_;
    SdlInput* input_;
    AutopilotDriver* autopilot_;
    Screenshot* screenshot_;
    RunLimit limit_;
    const InputRecording* replay_;
    RunWatch* watch_;
    FramePacer pacer_;
    std::chrono::steady_clock::time_point pausedSince_;
};

}  // namespace henstorm
