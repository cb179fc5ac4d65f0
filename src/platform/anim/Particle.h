#pragma once

#include "platform/base/Color.h"
#include "platform/base/Vector3.h"

namespace henstorm {

/// One live particle, in world space.
struct Particle {
    Vector3 position;
    /// World units per second.
    Vector3 velocity;
    /// Seconds since it was emitted, and how long it lives.
    float age = 0;
    float lifetime = 1;
    /// Diameter in world units.
    float size = 1;
    Color color;
};

}  // namespace henstorm
