/*
 * Draws, reads back any capture, then presents: the picture has to be taken before `Present`.
 */
#include "platform/render/sdl/RenderModule.h"

#include "platform/render/paint/Image32.h"
#include "platform/render/sdl/FrameRenderer.h"
#include "platform/render/sdl/RenderSurface.h"

namespace henstorm {

void RenderModule::Render(World& world) {
    if (!everyFrame_ && !drawNext_) return;
    drawNext_ = false;
    renderer_.Draw(world);
    // A failed read leaves the picture empty, which marks the failure.
    if (capture_ && !surface_.ReadPixels(*capture_)) *capture_ = {};
    capture_ = nullptr;
    surface_.Present();
    ++framesDrawn_;
}

}  // namespace henstorm
