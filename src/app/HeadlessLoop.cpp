#include "app/HeadlessLoop.h"

#include "app/AutopilotDriver.h"
#include "app/RunWatch.h"
#include "app/Screenshot.h"
#include "platform/engine/Application.h"
#include "platform/engine/World.h"

namespace henstorm {

bool HeadlessLoop::Run(std::string& error, const std::function<void()>& afterFirstFrame) {
    for (bool first = true; !limit_.Reached(world_.clock()) && !Application::quitRequested() &&
                            !(watch_ && watch_->Finished(world_.clock()));
         first = false) {
        if (autopilot_) autopilot_->BeforeFrame(world_);
        if (screenshot_)
            screenshot_->BeforeFrame(world_.clock(), kFrameSeconds,
                                     limit_.ReachedAfterFrame(world_.clock(), kFrameSeconds));
        world_.Step(kFrameSeconds);
        if (watch_) watch_->AfterFrame(world_.clock());
        if (first && afterFirstFrame) afterFirstFrame();
        if (screenshot_ && !screenshot_->AfterFrame(error)) return false;
    }
    return !screenshot_ || screenshot_->Finish(world_, error);
}

}  // namespace henstorm
