#pragma once

#include <optional>

#include "platform/input/KeyCode.h"

struct SDL_Keysym;

namespace henstorm {

/// Which of the game's keys an SDL key is. The move keys go by their place on the keyboard (W, A, S, D
/// are where they are on a QWERTY board, whatever the layout prints on them); Escape, P and Return by
/// what the key says. The keypad's Enter is Return and a phone's back key is Escape.
class SdlKeyboard {
public:
    static std::optional<KeyCode> KeyOf(const SDL_Keysym& key);
};

}  // namespace henstorm
