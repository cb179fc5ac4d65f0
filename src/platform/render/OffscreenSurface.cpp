/*
 * Draws into a surface in memory through SDL's software renderer and gives the result out as RGBA
 * pixels or a PNG file. A failed construction is kept as text instead of thrown; without a surface
 * the size reads 1 by 1, ReadPixels returns an empty image and SavePng passes the stored text on.
 */
#include "platform/render/OffscreenSurface.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace henstorm {

OffscreenSurface::OffscreenSurface(int width, int height) {
    // Smooth scaling for the textures this renderer makes (the software renderer honours it too).
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, std::max(width, 1), std::max(height, 1), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    // Covers both failures, since no renderer is made without a surface.
    if (!renderer_) error_ = std::string("cannot make an off-screen picture: ") + SDL_GetError();
}

OffscreenSurface::~OffscreenSurface() {
    // The renderer draws into the surface, so it has to go first.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void OffscreenSurface::OutputSize(int& width, int& height) const {
    width = surface_ ? surface_->w : 1;
    height = surface_ ? surface_->h : 1;
}

Image32 OffscreenSurface::ReadPixels() const {
    if (!surface_) return {};
    Image32 image(surface_->w, surface_->h);
    // Source rows advance by the surface's pitch, which may include padding; the image's rows are
    // packed at four bytes a pixel.
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.Row(0), surface_->w * 4);
    return image;
}

bool OffscreenSurface::SavePng(const std::string& path, std::string& error) const {
    if (!surface_) {
        error = error_;
        return false;
    }
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        error = "cannot write the screenshot '" + path + "': " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace henstorm
