/*
 * Pairs an SDL surface with the software renderer that draws into it, and converts the result to
 * an `Image32` on request. Whatever step fails in the constructor leaves `renderer_` null and a
 * reason in `error_`.
 */
#include "platform/render/sdl/OffscreenSurface.h"

#include <algorithm>

#include "platform/render/paint/Image32.h"
#include "platform/sdl/SdlLibrary.h"

namespace henstorm {

OffscreenSurface::OffscreenSurface(int width, int height) {
    if (!SdlLibrary::Get(&error_)) {
        error_ = "cannot make an off-screen picture: " + error_;
        return;
    }
    // Smooth scaling for the textures this renderer makes (the software renderer honours it too).
    Sdl().SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = Sdl().CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                                SDL_PIXELFORMAT_ARGB8888);
    // Without a surface this is skipped, so the one check below covers both failures.
    if (surface_) renderer_ = Sdl().CreateSoftwareRenderer(surface_);
    if (!renderer_) error_ = std::string("cannot make an off-screen picture: ") + Sdl().GetError();
}

OffscreenSurface::~OffscreenSurface() {
    // The renderer goes first because it draws into the surface.
    if (renderer_) Sdl().DestroyRenderer(renderer_);
    if (surface_) Sdl().FreeSurface(surface_);
}

void OffscreenSurface::OutputSize(int& width, int& height) const {
    width = surface_ ? surface_->w : 1;
    height = surface_ ? surface_->h : 1;
}

bool OffscreenSurface::ReadPixels(Image32& out) {
    if (!surface_) return false;
    // SDL queues draw commands; without the flush the newest ones could be absent from the pixels.
    Sdl().RenderFlush(renderer_);
    out = Image32(surface_->w, surface_->h);
    return Sdl().ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels,
                               surface_->pitch, SDL_PIXELFORMAT_RGBA32, out.Row(0), surface_->w * 4) == 0;
}

}  // namespace henstorm
