/*
 * Carries pictures between `Image32` and PNG. Encoding wraps the pixels in a borrowed SDL surface
 * and has SDL_image write to a stream whose callbacks append to a string; writing a file passes
 * that finished string on, so an encoding failure never reaches the output file. Reading lets
 * SDL_image load the path and converts the surface it returns.
 */
#include "platform/render/sdl/PngFile.h"

#include <string>
#include <vector>

#include "platform/files/OutputFile.h"
#include "platform/render/sdl/SurfacePixels.h"
#include "platform/sdl/SdlImageLibrary.h"
#include "platform/sdl/SdlLibrary.h"

namespace henstorm {

namespace {

// SDL_image writes the encoded picture through this into memory.
std::size_t AppendTo(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    // SDL counts items, not bytes, much like `fwrite`: size 4 and count 10 append 40 bytes and
    // return 10.
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}
// SDL uses -1 for a size that is unknown and for a seek that failed.
Sint64 NoSize(SDL_RWops*) { return -1; }
Sint64 NoSeek(SDL_RWops*, Sint64, int) { return -1; }
std::size_t NoRead(SDL_RWops*, void*, std::size_t, std::size_t) { return 0; }
int KeepOpen(SDL_RWops*) { return 0; }

}  // namespace

bool PngFile::Encode(const Image32& image, std::string& bytes, std::string& error) {
    std::string unavailable;
    const SdlImageLibrary* sdlImage = SdlImageLibrary::Get(&unavailable);
    if (!sdlImage) {
        error = "cannot encode the picture: " + unavailable;
        return false;
    }
    // An opaque picture's premultiplied pixels are straight already (a frame's always are): it is encoded
    // where it lies, not from a copy as large as itself. SDL only reads a surface it saves.
    const bool opaque = image.CountAlphaAtLeast(255) == image.width() * image.height();
    // Declared out here because the surface borrows these pixels without copying them, so they
    // must live until it is freed.
    std::vector<std::uint8_t> rgba;
    if (!opaque) rgba = image.StraightRgba();
    // `SDL_PIXELFORMAT_ABGR8888` describes whole 32-bit values with alpha in the top byte,
    // `SDL_PIXELFORMAT_RGBA32` the order of bytes in memory. They match the two sources: packed
    // pixels and a byte array.
    SDL_Surface* surface =
        opaque ? Sdl().CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels().data()),
                                                      image.width(), image.height(), 32, image.width() * 4,
                                                      SDL_PIXELFORMAT_ABGR8888)
               : Sdl().CreateRGBSurfaceWithFormatFrom(rgba.data(), image.width(), image.height(), 32,
                                                      image.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_RWops* stream = Sdl().AllocRW();
    bool encoded = false;
    if (surface && stream) {
        stream->size = NoSize;
        stream->seek = NoSeek;
        stream->read = NoRead;
        stream->write = AppendTo;
        stream->close = KeepOpen;
        stream->hidden.unknown.data1 = &bytes;
        // The 0 leaves the stream open, as it is freed below. `bytes` should arrive empty: the
        // stream appends to it.
        encoded = sdlImage->SavePNG_RW(surface, stream, 0) == 0 && !bytes.empty();
    }
    if (!encoded) error = std::string("cannot encode the picture: ") + Sdl().GetError();
    Sdl().FreeRW(stream);
    Sdl().FreeSurface(surface);
    return encoded;
}

bool PngFile::Write(const std::string& path, const Image32& image, std::string& error) {
    std::string bytes;
    if (!Encode(image, bytes, error)) {
        error = "'" + path + "': " + error;
        return false;
    }
    return OutputFile::Write(path, bytes, error);
}

bool PngFile::Read(const std::string& path, Image32& out, std::string& error) {
    std::string unavailable;
    const SdlImageLibrary* sdlImage = SdlImageLibrary::Get(&unavailable);
    SDL_Surface* loaded = sdlImage ? sdlImage->Load(path.c_str()) : nullptr;
    if (!loaded) {
        // A null surface has two causes: the library is missing, which `unavailable` explains, or
        // the load failed, which SDL explains.
        error = "cannot read '" + path + "': " + (sdlImage ? Sdl().GetError() : unavailable);
        return false;
    }
    const bool converted = SurfacePixels::ToImage(loaded, out, error);
    Sdl().FreeSurface(loaded);
    if (!converted) error = "'" + path + "': " + error;
    return converted;
}

}  // namespace henstorm
