/*
 * Fills a table of SDL_image function pointers once per process and hands it out only if SDL opens
 * too.
 */
#include "platform/sdl/SdlImageLibrary.h"

#include "platform/sdl/SdlLibrary.h"
#include "platform/loader/SharedLibrary.h"

namespace henstorm {

const SdlImageLibrary* SdlImageLibrary::Get(std::string* error) {
    static const auto opened = OpenedTable<SdlImageLibrary>::Open(
        "libSDL2_image-2.0.so.0", [](const SharedLibrary& library, SdlImageLibrary& image, std::string& why) {
#define HENSTORM_IMG_FIND(name) &&library.Find("IMG_" #name, image.name, why)
            // Becomes `true && library.Find("IMG_Load", image.Load, why) && ...`, so the first
            // failed lookup skips the rest.
            return true HENSTORM_IMG_FUNCTIONS(HENSTORM_IMG_FIND);
#undef HENSTORM_IMG_FIND
        });
    return SdlLibrary::Get(error) ? opened.Get(error) : nullptr;
}

}  // namespace henstorm
