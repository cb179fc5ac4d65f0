#pragma once

#include <string>

#include "platform/base/Vector2.h"

namespace henstorm {

/// A named picture. Its pixels come from the art back-end; the model keeps its name and its size in
/// world units at scale 1. Owned by the `SpriteLibrary`.
struct Sprite {
    std::string name;
    Vector2 size{1, 1};
};

}  // namespace henstorm
