#pragma once

#include <functional>

#include "app/RunLimit.h"
#include "platform/window/FramePacer.h"

namespace henstorm {

class AutopilotDriver;
class FrameRenderer;
class SdlInput;
class SdlWindow;
class World;

/// The window's frame loop: handles the window's events, paces frames to the application's target
/// frame rate with real frame times, pauses the application while the window is minimised or (unless
/// it runs in the background) unfocused, toggles the debug overlay on F3, and ends on close, on a
/// quit request or at the run limit. The parts are not owned.
class WindowLoop {
public:
    WindowLoop(World& world, SdlWindow& window, FrameRenderer& renderer, SdlInput* input,
               AutopilotDriver* autopilot, RunLimit limit)
        : world_(world),
          window_(window),
          renderer_(renderer),
          input_(input),
          autopilot_(autopilot),
          limit_(limit) {}

    /// Runs to the end; `afterFirstFrame` is called once, when the first frame is on screen.
    void Run(const std::function<void()>& afterFirstFrame);

private:
    /// Pauses or resumes the application to match the window; true while paused.
    bool FollowWindowState();

    World& world_;
    SdlWindow& window_;
    FrameRenderer& renderer_;
    SdlInput* input_;
    AutopilotDriver* autopilot_;
    RunLimit limit_;
    FramePacer pacer_;
};

}  // namespace henstorm
