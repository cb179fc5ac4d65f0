#include "platform/render/sdl/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

namespace henstorm {

bool PngFile::Write(const std::string& path, const Image32& image, std::string& error) {
    std::vector<std::uint8_t> rgba = image.StraightRgba();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), image.width(), image.height(), 32,
                                                              image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!written) error = "cannot write the picture '" + path + "': " + IMG_GetError();
    SDL_FreeSurface(surface);
    return written;
}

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
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* p = row + x * 4;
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
