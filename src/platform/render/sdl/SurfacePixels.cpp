/*
 * Converts an SDL surface into an `Image32` with premultiplied colours, by way of a temporary RGBA
 * copy that is freed here.
 */
#include "platform/render/sdl/SurfacePixels.h"

#include <cstddef>
#include <cstdint>

#include "platform/sdl/SdlLibrary.h"

namespace henstorm {

bool SurfacePixels::ToImage(SDL_Surface* surface, Image32& out, std::string& error) {
    SDL_Surface* rgba = Sdl().ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) {
        error = std::string("cannot convert the picture: ") + Sdl().GetError();
        return false;
    }
    Image32 image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are found by `pitch`, since a surface row may be padded beyond width * 4 bytes.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
            const auto premultiply = [a = p[3]](std::uint8_t v) {
                return static_cast<std::uint32_t>((v * a + 127) / 255);
            };
            image.At(x, y) = Image32::Pack(premultiply(p[0]), premultiply(p[1]), premultiply(p[2]), p[3]);
        }
    }
    Sdl().FreeSurface(rgba);
    out = std::move(image);
    return true;
}

}  // namespace henstorm
