/*
 * Looks up SDL's functions by name into one shared table; `Get` returns null on failure, where
 * `Sdl()` aborts and `StartSdl` passes the reason on.
 */
#include "platform/sdl/SdlLibrary.h"

#include <cstdio>
#include <cstdlib>

#include "platform/loader/SharedLibrary.h"

namespace henstorm {

const SdlLibrary* SdlLibrary::Get(std::string* error) {
    // The name of SDL 2's stable ABI, as its development package links it.
    static const auto opened = OpenedTable<SdlLibrary>::Open(
        "libSDL2-2.0.so.0", [](const SharedLibrary& library, SdlLibrary& sdl, std::string& why) {
#define HENSTORM_SDL_FIND(name) &&library.Find("SDL_" #name, sdl.name, why)
            // Each expansion begins with `&&`, so the leading `true` gives the first one a left
            // operand.
            return true HENSTORM_SDL_FUNCTIONS(HENSTORM_SDL_FIND);
#undef HENSTORM_SDL_FIND
        });
    return opened.Get(error);
}

const SdlLibrary& Sdl() {
    const SdlLibrary* sdl = SdlLibrary::Get();
    if (!sdl) {
        std::fputs("henstorm: SDL used before it was opened\n", stderr);
        std::abort();
    }
    return *sdl;
}

bool StartSdl(Uint32 subsystems, std::string& error) {
    const SdlLibrary* sdl = SdlLibrary::Get(&error);
    if (!sdl) return false;
    if (sdl->InitSubSystem(subsystems) == 0) return true;
    // Copied at once, because SDL keeps this text in its own buffer, which a later error
    // overwrites.
    error = sdl->GetError();
    return false;
}

}  // namespace henstorm
