#pragma once

#include <chrono>
#include <memory>

#include "platform/base/Letterbox.h"
#include "platform/render/sdl/DebugOverlay.h"
#include "platform/render/sdl/DrawDevice.h"
#include "platform/render/sdl/SpriteTextures.h"
#include "platform/render/sdl/TextTextures.h"
#include "platform/render/sdl/UiPass.h"
#include "platform/render/sdl/WorldPass.h"

namespace henstorm {

class ArtBook;
class RenderSurface;
class TexturePixels;
class World;

/// Draws a whole frame of a world into a surface: black bars around the 9:16 field, the world as the
/// main camera sees it, the canvases on top and, when switched on, the debug overlay. Keeps the
/// `Screen` size equal to the field. The same code serves windows and off-screen pictures. Owns the
/// textures made for the surface's renderer; the surface and the art book must outlive it. Main thread.
class FrameRenderer {
public:
    /// `prepared` (optional) holds the art's texture pixels made ahead of time.
    FrameRenderer(RenderSurface& surface, const ArtBook& art, const TexturePixels* prepared = nullptr,
                  FontFiles fonts = {});

    /// The art book's paint scale for a field: one painted pixel per output pixel for world sprites
    /// (painted at 128 pixels per unit, the camera showing 10 units), in steps of 1/8.
    static float ArtScaleFor(const Letterbox& field);

    /// Draws `world` (without presenting it).
    void Draw(World& world);
    /// The field of the surface's current output size.
    Letterbox field() const;

    bool debugOverlay() const { return debugOverlay_; }
    void SetDebugOverlay(bool on) { debugOverlay_ = on; }
    /// The text cache (tests read its render count).
    const TextTextures& texts() const { return texts_; }

private:
    RenderSurface& surface_;
    DrawDevice device_;
    SpriteTextures sprites_;
    TextTextures texts_;
    WorldPass world_;
    UiPass ui_;
    DebugOverlay overlay_;
    bool debugOverlay_ = false;
    FrameStats stats_;
};

}  // namespace henstorm
