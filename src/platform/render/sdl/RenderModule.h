#pragma once

#include "platform/engine/EngineModule.h"

namespace henstorm {

class FrameRenderer;
class Image32;
class RenderSurface;

/// The world's render step: draws the frame with a `FrameRenderer` and presents the surface, every
/// frame (a window) or only the frames asked for (headless runs draw just their screenshots).
/// Neither the renderer nor the surface is owned; both must outlive the module's world.
class RenderModule : public EngineModule {
public:
    RenderModule(FrameRenderer& renderer, RenderSurface& surface, bool everyFrame)
        : renderer_(renderer), surface_(surface), everyFrame_(everyFrame) {}

    /// Draws the next frame (even when not drawing every frame) and copies it into `picture`, which
    /// must live until then.
    void CaptureNextFrame(Image32& picture) {
        drawNext_ = true;
        capture_ = &picture;
    }
    /// Frames drawn so far.
    long long framesDrawn() const { return framesDrawn_; }

    /// Frame step 6.
    void Render(World& world) override;

private:
    FrameRenderer& renderer_;
    RenderSurface& surface_;
    bool everyFrame_;
    bool drawNext_ = false;
    Image32* capture_ = nullptr;
    long long framesDrawn_ = 0;
};

}  // namespace henstorm
