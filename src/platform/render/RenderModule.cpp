/*
 * Draws, presents and counts a frame when every frame is wanted or one was asked for.
 */
#include "platform/render/RenderModule.h"

#include "platform/render/FrameRenderer.h"
#include "platform/render/RenderSurface.h"

namespace henstorm {

void RenderModule::Render(World& world) {
    if (!everyFrame_ && !drawNext_) return;
    // Cleared before drawing, so a request made during Draw holds for the next call.
    drawNext_ = false;
    renderer_.Draw(world);
    surface_.Present();
    ++framesDrawn_;
}

}  // namespace henstorm
