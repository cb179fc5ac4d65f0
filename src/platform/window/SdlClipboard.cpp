/*
 * Passes text to and from SDL's clipboard; without the library, setting reports false and reading
 * gives an empty string.
 */
#include "platform/window/SdlClipboard.h"

#include "platform/sdl/SdlLibrary.h"

namespace henstorm {

bool SdlClipboard::SetText(const std::string& text) {
    const SdlLibrary* sdl = SdlLibrary::Get();
    return sdl && sdl->SetClipboardText(text.c_str()) == 0;
}

std::string SdlClipboard::Text() const {
    const SdlLibrary* sdl = SdlLibrary::Get();
    char* text = sdl ? sdl->GetClipboardText() : nullptr;
    std::string copy = text ? text : "";
    // SDL allocated this buffer, so SDL's own `free` must release it.
    if (text) sdl->free(text);
    return copy;
}

}  // namespace henstorm
