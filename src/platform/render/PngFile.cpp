/*
 * Loads a picture through SDL_image, converts it to a known byte order and packs it into an
 * Image32 with premultiplied colours. Both SDL surfaces are freed whether or not the conversion
 * works, and `out` changes only on success.
 */
#include "platform/render/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

namespace henstorm {

bool PngFile::Read(const std::string& path, Image32& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read '" + path + "': " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert '" + path + "': " + SDL_GetError();
        return false;
    }
    Image32 image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // Rows are `pitch` bytes apart, which can be more than width * 4.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + x * 4;
            // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
            const auto premultiply = [a = p[3]](std::uint8_t v) {
                return static_cast<std::uint32_t>((v * a + 127) / 255);
            };
            image.At(x, y) = Image32::Pack(premultiply(p[0]), premultiply(p[1]), premultiply(p[2]), p[3]);
        }
    }
    SDL_FreeSurface(rgba);
    out = std::move(image);
    return true;
}

}  // namespace henstorm
