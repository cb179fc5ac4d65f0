#pragma once

#include <string>

#include "platform/render/paint/Image32.h"

struct SDL_Surface;

namespace henstorm {

/// Copies a surface SDL_image read into the engine's pictures.
class SurfacePixels {
public:
    /// `surface`'s pixels, premultiplied, into `out`; false with `error` when it cannot be converted.
    /// The surface stays the caller's.
    static bool ToImage(SDL_Surface* surface, Image32& out, std::string& error);
};

}  // namespace henstorm
