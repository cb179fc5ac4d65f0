/*
 * Runs a frame in a fixed order: measure the surface, fit the field to it, pass that size to the
 * world's screen, then let the world, canvas and overlay passes draw with one shared device. The
 * sprite and text textures are members set up before the passes that take them.
 */
#include "platform/render/sdl/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/render/sdl/RenderSurface.h"

namespace henstorm {
FrameRenderer::FrameRenderer(RenderSurface& surface, const ArtBook& art, const TexturePixels* prepared,
                             FontFiles fonts)
    : surface_(surface),
      device_(surface.renderer()),
      sprites_(surface.renderer(), art, prepared),
      texts_(device_, std::move(fonts)),
      world_(device_, sprites_),
      ui_(device_, sprites_, texts_),
      overlay_(device_, texts_) {}

float FrameRenderer::ArtScaleFor(const Letterbox& field) {
    constexpr float kPaintedFieldHeight = 128 * 10;
    constexpr float kSteps = 8;
    // A field 1000 pixels high gives 1000 / 1280 * 8 = 6.25, rounded to 6, so 0.75. One 100 high
    // rounds to 1/8 and is raised to 0.25.
    return std::clamp(std::round(static_cast<float>(field.height) / kPaintedFieldHeight * kSteps) / kSteps,
                      0.25f, 4.0f);
}

Letterbox FrameRenderer::field() const {
    int width = 1, height = 1;
    surface_.OutputSize(width, height);
    return Letterbox::Fit(width, height);
}

void FrameRenderer::Draw(World& world) {
    const auto started = std::chrono::steady_clock::now();
    const Letterbox box = field();
    Screen::Of(world).Resize(box.width, box.height);

    device_.ClearOutside({box.x, box.y, box.width, box.height}, Color::Black());
    device_.SetClip({box.x, box.y, box.width, box.height});
    world_.Draw(world, box);
    ui_.Draw(world, box);
    if (debugOverlay_) {
        // Gathered after both passes, since their counts are for the frame just drawn.
        stats_.frameMilliseconds = world.clock().unscaledDeltaTime * 1000;
        stats_.worldDrawn = world_.drawnCount();
        stats_.uiDrawn = ui_.drawnCount();
        overlay_.Draw(world, box, stats_);
    }
    texts_.EndFrame();
    device_.EndFrame();
    // Shown on the next frame: a draw cannot time itself.
    stats_.drawMilliseconds =
        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - started).count();
}

}  // namespace henstorm
