#pragma once

#include "platform/base/Sprite.h"

namespace henstorm {

/// What a switch event of the framework audio carries: the faces of its switch. Scene data.
struct AudioReachedEventArgs {
    const Sprite* spriteOn = nullptr;
    const Sprite* spriteOff = nullptr;
};

}  // namespace henstorm
