#pragma once

#include <string>

#include "platform/render/sdl/RenderSurface.h"

struct SDL_Surface;

namespace henstorm {

/// A picture in memory drawn by SDL's software renderer: the headless back-end, for screenshots and
/// benchmarks. Needs no display. Owns the picture and its renderer; main thread.
class OffscreenSurface : public RenderSurface {
public:
    /// A `width` × `height` picture (sides below 1 count as 1); `ok()` tells whether SDL made it.
    OffscreenSurface(int width, int height);
    ~OffscreenSurface() override;
    OffscreenSurface(const OffscreenSurface&) = delete;
    OffscreenSurface& operator=(const OffscreenSurface&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    /// Why the picture could not be made; empty when `ok()`.
    const std::string& error() const { return error_; }

    SDL_Renderer* renderer() override { return renderer_; }
    void OutputSize(int& width, int& height) const override;
    /// The software renderer draws straight into the picture; nothing to show.
    void Present() override {}

    /// A copy of the picture (opaque, so premultiplied and straight agree).
    bool ReadPixels(Image32& out) override;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;
};

}  // namespace henstorm
