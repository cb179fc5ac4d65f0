/*
 * Asks for a capture before a frame and saves it after, with two flags that limit a run to one
 * picture.
 */
#include "app/Screenshot.h"

#include "platform/engine/Clock.h"
#include "platform/render/sdl/FrameRenderer.h"
#include "platform/render/sdl/PngFile.h"
#include "platform/render/sdl/RenderModule.h"
#include "platform/render/sdl/RenderSurface.h"

namespace henstorm {

void Screenshot::BeforeFrame(const Clock& clock, float frameSeconds, bool lastFrame) {
    if (taken_ || pending_) return;
    // The frame that ends within half a frame of the time asked for.
    const bool due = at_ ? clock.realtimeSinceStartup + frameSeconds * 1.5 >= *at_ : lastFrame;
    // With frames of 0.02 seconds and 1.0 asked for, a clock at 0.96 is too early (0.99) and one
    // at 0.98 is due (1.01).
    if (!due) return;
    pending_ = true;
    module_.CaptureNextFrame(picture_);
}

bool Screenshot::AfterFrame(std::string& error) {
    if (!pending_) return true;
    pending_ = false;
    return Save(error);
}

bool Screenshot::Finish(World& world, std::string& error) {
    if (taken_) return true;
    renderer_.Draw(world);
    if (!surface_.ReadPixels(picture_)) picture_ = {};
    return Save(error);
}

bool Screenshot::Save(std::string& error) {
    // Set before the outcome is known, so a failed save is not tried again.
    taken_ = true;
    if (picture_.empty()) {
        error = "cannot read the frame for the screenshot '" + path_ + "'";
        return false;
    }
    return PngFile::Write(path_, picture_, error);
}

}  // namespace henstorm
