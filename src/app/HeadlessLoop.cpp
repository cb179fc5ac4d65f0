/*
 * Steps the world until the limit, a quit request or the watch ends the run, with the autopilot
 * and screenshot called before each step and the watch and screenshot after it.
 */
#include "app/HeadlessLoop.h"

#include <thread>

#include "app/AutopilotDriver.h"
#include "app/RunWatch.h"
#include "app/Screenshot.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"
#include "platform/input/InputRecording.h"
#include "platform/net/WebRequest.h"

namespace henstorm {

bool HeadlessLoop::Run(std::string& error, const std::function<void()>& afterFirstFrame) {
    for (bool first = true; !limit_.Reached(world_.clock()) && !Application::quitRequested() &&
                            !(watch_ && watch_->Finished(world_.clock()));
         first = false) {
        // The clock still shows the last finished frame, so the coming one is its count plus one.
        // A frame the recording has no time for lasts 1/60 s.
        const float seconds =
            replay_ ? replay_->FrameSecondsAt(world_.clock().frameCount + 1).value_or(kFrameSeconds)
                    : kFrameSeconds;
        if (autopilot_) autopilot_->BeforeFrame(world_);
        if (screenshot_)
            screenshot_->BeforeFrame(world_.clock(), seconds,
                                     limit_.ReachedAfterFrame(world_.clock(), seconds));
        KeepToRealTime();
        world_.Step(seconds);
        if (watch_) watch_->AfterFrame(world_.clock());
        if (first && afterFirstFrame) afterFirstFrame();
        if (screenshot_ && !screenshot_->AfterFrame(error)) return false;
    }
    return !screenshot_ || screenshot_->Finish(world_, error);
}

void HeadlessLoop::KeepToRealTime() {
    if (WebRequest::InFlight() == 0) {
        pacing_ = false;
        return;
    }
    const double game = world_.clock().realtimeSinceStartup;
    // Both clocks are noted when pacing begins. If that was at game time 10.0 and the game is now
    // at 10.5, the thread sleeps until half a second after the noted wall time. Once no request is
    // in flight the flag clears, so the next one starts from fresh marks.
    if (!pacing_) {
        pacing_ = true;
        paceStart_ = std::chrono::steady_clock::now();
        paceGameStart_ = game;
    }
    std::this_thread::sleep_until(paceStart_ +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double>(game - paceGameStart_)));
}

}  // namespace henstorm
