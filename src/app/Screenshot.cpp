#include "app/Screenshot.h"

#include "platform/engine/Clock.h"
#include "platform/render/FrameRenderer.h"
#include "platform/render/OffscreenSurface.h"
#include "platform/render/RenderModule.h"

namespace henstorm {

void Screenshot::BeforeFrame(const Clock& clock, float frameSeconds, bool lastFrame) {
    if (taken_) return;
    const bool due =
        at_ ? clock.realtimeSinceStartup + frameSeconds * 1.5 >= *at_ : lastFrame;  // within half a frame
    if (!due) return;
    pending_ = true;
    module_.DrawNextFrame();
}

bool Screenshot::AfterFrame(std::string& error) {
    if (!pending_) return true;
    pending_ = false;
    return Save(error);
}

bool Screenshot::Finish(const World& world, std::string& error) {
    if (taken_) return true;
    renderer_.Draw(world);
    return Save(error);
}

bool Screenshot::Save(std::string& error) {
    taken_ = true;
    return surface_.SavePng(path_, error);
}

}  // namespace henstorm
