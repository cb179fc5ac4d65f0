#pragma once

#include <SDL_image.h>

#include <string>

// Every SDL_image function the picture files call, each named once (see HENSTORM_SDL_FUNCTIONS).
#define HENSTORM_IMG_FUNCTIONS(X) \
    X(Load)                       \
    X(Load_RW)                    \
    X(SavePNG_RW)

namespace henstorm {

/// SDL_image (with the PNG, JPEG, TIFF and WebP codecs behind it), opened when the first picture file is
/// read or written; see `SdlLibrary`. `IMG_Load` is `Load` here; its errors are SDL's (`Sdl().GetError`).
struct SdlImageLibrary {
    /// The library, or nullptr when it or SDL cannot be opened (`error` says why). Opens SDL first, so
    /// `Sdl()` may be used once this has succeeded. Any thread.
    static const SdlImageLibrary* Get(std::string* error = nullptr);

#define HENSTORM_IMG_MEMBER(name) decltype(&IMG_##name) name;
    HENSTORM_IMG_FUNCTIONS(HENSTORM_IMG_MEMBER)
#undef HENSTORM_IMG_MEMBER
};

}  // namespace henstorm
