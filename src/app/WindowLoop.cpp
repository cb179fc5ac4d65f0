/*
 * Repeats one pass until a quit, a close or the run limit: pump events, match the pause state,
 * work out the frame's length, then step the world. The autopilot and the screenshot act before
 * the step, the watch and the picture's saving after it. A paused pass goes back to the top
 * without stepping.
 */
#include "app/WindowLoop.h"

#include "app/AutopilotDriver.h"
#include "app/RunWatch.h"
#include "app/Screenshot.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/input/InputRecording.h"
#include "platform/render/sdl/FrameRenderer.h"
#include "platform/window/SdlWindow.h"

namespace henstorm {
namespace {
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;
// While paused the loop sleeps in the event queue, waking this often.
constexpr int kPausedWaitMilliseconds = 100;
}  // namespace

bool WindowLoop::FollowWindowState() {
    const bool pause = window_.minimised() || (!window_.focused() && !Application::runInBackground());
    // Acts only when the state changes, so `pausedSince_` keeps the start of the pause and its
    // length is added once, on resuming.
    if (pause != world_.systemPaused()) {
        // The time spent paused is not a frame, but it is real time, as a phone counts time away.
        if (pause)
            pausedSince_ = std::chrono::steady_clock::now();
        else
            world_.clock().realtimeSinceStartup +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - pausedSince_).count();
        world_.SetApplicationPaused(pause);
        pacer_.Reset();
    }
    return pause;
}

bool WindowLoop::Run(std::string& error, const std::function<void()>& afterFirstFrame) {
    bool first = true;
    while (!Application::quitRequested() && !limit_.Reached(world_.clock())) {
        const WindowEvents events =
            window_.PumpEvents(input_, world_.systemPaused() ? kPausedWaitMilliseconds : 0);
        if (events.quit) break;
        if (events.toggleDebugOverlay) renderer_.SetDebugOverlay(!renderer_.debugOverlay());
        if (FollowWindowState()) continue;
        const float seconds = pacer_.Wait(Application::targetFrameRate());
        const float paced = seconds > 0 ? seconds : kFirstFrameSeconds;
        // The frame about to be stepped is numbered one past the count so far; where the recording
        // has no time for it, the paced time is used.
        const float frame =
            replay_ ? replay_->FrameSecondsAt(world_.clock().frameCount + 1).value_or(paced) : paced;
        if (autopilot_) autopilot_->BeforeFrame(world_);
        // `lastFrame` is false because a window can close at any moment; without a set time, the
        // picture comes from `Finish` below.
        if (screenshot_) screenshot_->BeforeFrame(world_.clock(), frame, false);
        world_.Step(frame);
        if (watch_) watch_->AfterFrame(world_.clock());
        if (screenshot_ && !screenshot_->AfterFrame(error)) return false;
        if (first && afterFirstFrame) afterFirstFrame();
        first = false;
    }
    return !screenshot_ || screenshot_->Finish(world_, error);
}

}  // namespace henstorm
