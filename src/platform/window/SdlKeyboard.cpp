/*
 * Maps an SDL key to a game key in two passes, first by position and then by label, and gives no
 * value when neither matches.
 */
#include "platform/window/SdlKeyboard.h"

#include <SDL.h>

namespace henstorm {

std::optional<KeyCode> SdlKeyboard::KeyOf(const SDL_Keysym& key) {
    // Position is tested first, so a key in the W, A, S or D place is a move key even if its label
    // would match below.
    switch (key.scancode) {
        case SDL_SCANCODE_UP:
            return KeyCode::UpArrow;
        case SDL_SCANCODE_DOWN:
            return KeyCode::DownArrow;
        case SDL_SCANCODE_LEFT:
            return KeyCode::LeftArrow;
        case SDL_SCANCODE_RIGHT:
            return KeyCode::RightArrow;
        case SDL_SCANCODE_W:
            return KeyCode::W;
        case SDL_SCANCODE_A:
            return KeyCode::A;
        case SDL_SCANCODE_S:
            return KeyCode::S;
        case SDL_SCANCODE_D:
            return KeyCode::D;
        default:
            break;
    }
    // On a Dvorak layout the key in the QWERTY R place is labelled P, so it arrives here and gives
    // P.
    switch (key.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_p:
            return KeyCode::P;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        default:
            return std::nullopt;
    }
}

}  // namespace henstorm
