#pragma once

#include <cstdint>

#include "platform/base/Vector2.h"

namespace henstorm {

/// The outline a collider asks the physics world for, in its transform's local units (before scale).
struct ColliderShape {
    enum class Kind : std::uint8_t { Circle, Box };
    Kind kind = Kind::Circle;
    float radius = 0;  // circles
    Vector2 size;      // boxes: full width and height
    bool operator==(const ColliderShape&) const = default;
};

}  // namespace henstorm
