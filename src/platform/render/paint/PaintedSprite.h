#pragma once

#include <array>
#include <string>

#include "platform/base/Vector2.h"
#include "platform/render/paint/Image32.h"

namespace henstorm {

/// One sprite as the art book painted it. Owned by the `ArtBook`.
struct PaintedSprite {
    std::string name;
    Image32 image;
    /// Size in world units at scale 1 (recipe pixels / pixels per unit).
    Vector2 worldSize{1, 1};
    /// The point the sprite is placed by, as a fraction of its size; (0, 0) bottom-left, (1, 1) top-right.
    Vector2 pivot{0.5f, 0.5f};
    /// Pixels of `image` per world unit (the recipe's value times the book's pixel scale).
    float pixelsPerUnit = 100;
    /// Nine-slice insets in pixels of `image`: left, top, right, bottom; all 0 when the sprite does not
    /// stretch.
    std::array<int, 4> border{};
    /// What the sprite is for, from its recipe.
    std::string about;
    /// True when the recipe was bad and this is the magenta stand-in.
    bool placeholder = false;
};

}  // namespace henstorm
