#pragma once

namespace henstorm {

/// Keys the game reads. Escape is the back key (the phone's back button on a desktop).
enum class KeyCode {
    Escape,
};

}  // namespace henstorm
