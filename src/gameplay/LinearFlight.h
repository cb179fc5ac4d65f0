#pragma once

#include "platform/base/Vector3.h"

namespace henstorm {

/// The straight flight of bullets and pickups: from a start to a target at a speed, measured from the
/// game time it began. Stateless.
class LinearFlight {
public:
    /// The position `now` (game time) of a flight of length `distance` that began at `startTime`;
    /// it stays on `target` once there. A flight of length 0 is at its target at once.
    static Vector3 PositionAt(Vector3 start, Vector3 target, float distance, float startTime, float speed,
                              float now);
};

}  // namespace henstorm
