#pragma once

#include "platform/base/Vector2.h"

namespace henstorm {

class Transform;

/// The ship's rule for the move keys and a controller's stick, beside the finger's (`FingerFollow`).
class ShipSteering {
public:
    /// World units per second at full deflection: as fast as a quick finger drag (the autopilot's
    /// finger moves at the same speed).
    static constexpr float kSpeed = 8.0f;
    /// How far the ship's centre stays inside the field's edges: the whole ship stays in view.
    static constexpr float kEdgeMargin = 0.45f;

    /// Moves `target` along `direction` (length at most 1) for `seconds` at `kSpeed`, kept `kEdgeMargin`
    /// inside the field `Camera::main()` shows, at depth `FingerFollow::kShipDepth`. Without a camera
    /// nothing moves.
    static void Steer(Transform& target, Vector2 direction, float seconds);
};

}  // namespace henstorm
