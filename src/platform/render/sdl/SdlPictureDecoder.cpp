// Decodes downloaded pictures with SDL_image for `PictureDecoder`, which checks their declared size first.

#include "platform/render/PictureDecoder.h"
#include "platform/render/sdl/SurfacePixels.h"
#include "platform/sdl/SdlImageLibrary.h"
#include "platform/sdl/SdlLibrary.h"

namespace henstorm {
namespace {

bool Decode(std::string_view bytes, Image32& out, std::string& error) {
    // The stream takes its length as an int, so a size above 2147483647 would not survive the cast
    // below.
    if (bytes.size() > static_cast<std::size_t>(SDL_MAX_SINT32)) {
        error = "the picture is too big to decode";
        return false;
    }
    std::string unavailable;
    const SdlImageLibrary* sdlImage = SdlImageLibrary::Get(&unavailable);
    if (!sdlImage) {
        error = "cannot decode the picture: " + unavailable;
        return false;
    }
    SDL_RWops* stream = Sdl().RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 hands the stream to SDL_image, which closes it even when loading fails, so it is not
    // freed here. It reads `bytes` in place.
    SDL_Surface* loaded = stream ? sdlImage->Load_RW(stream, 1) : nullptr;
    if (!loaded) {
        error = std::string("cannot decode the picture: ") + Sdl().GetError();
        return false;
    }
    const bool converted = SurfacePixels::ToImage(loaded, out, error);
    Sdl().FreeSurface(loaded);
    return converted;
}

// Initialising this constant registers the decoder during static initialisation; the comma
// expression exists to give it a value.
[[maybe_unused]] const bool installed = (PictureDecoder::Install(&Decode), true);

}  // namespace
}  // namespace henstorm
