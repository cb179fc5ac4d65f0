#pragma once

#include <SDL_ttf.h>

#include <string>

// Every SDL_ttf function the text renderer calls, each named once (see HENSTORM_SDL_FUNCTIONS).
#define HENSTORM_TTF_FUNCTIONS(X) \
    X(CloseFont)                  \
    X(Init)                       \
    X(OpenFont)                   \
    X(Quit)                       \
    X(RenderUTF8_Blended_Wrapped) \
    X(SetFontWrappedAlign)

namespace henstorm {

/// SDL_ttf (with FreeType, HarfBuzz and GLib behind it), opened when the first text is drawn; see
/// `SdlLibrary`. `TTF_OpenFont` is `OpenFont` here; its errors are SDL's (`Sdl().GetError`).
struct SdlTtfLibrary {
    /// The library, or nullptr when it or SDL cannot be opened (`error` says why). Opens SDL first, so
    /// `Sdl()` may be used once this has succeeded. Any thread.
    static const SdlTtfLibrary* Get(std::string* error = nullptr);

#define HENSTORM_TTF_MEMBER(name) decltype(&TTF_##name) name;
    HENSTORM_TTF_FUNCTIONS(HENSTORM_TTF_MEMBER)
#undef HENSTORM_TTF_MEMBER
};

}  // namespace henstorm
