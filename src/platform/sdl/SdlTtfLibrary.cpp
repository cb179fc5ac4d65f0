/*
 * Builds the process-wide table of SDL_ttf function pointers on first use, tying its availability
 * to SDL's.
 */
#include "platform/sdl/SdlTtfLibrary.h"

#include "platform/sdl/SdlLibrary.h"
#include "platform/loader/SharedLibrary.h"

namespace henstorm {

const SdlTtfLibrary* SdlTtfLibrary::Get(std::string* error) {
    static const auto opened = OpenedTable<SdlTtfLibrary>::Open(
        "libSDL2_ttf-2.0.so.0", [](const SharedLibrary& library, SdlTtfLibrary& ttf, std::string& why) {
#define HENSTORM_TTF_FIND(name) &&library.Find("TTF_" #name, ttf.name, why)
            return true HENSTORM_TTF_FUNCTIONS(HENSTORM_TTF_FIND);
#undef HENSTORM_TTF_FIND
        });
    // If SDL fails, `error` gets SDL's reason and `opened` is not asked, even if its own lookups
    // succeeded.
    return SdlLibrary::Get(error) ? opened.Get(error) : nullptr;
}

}  // namespace henstorm
