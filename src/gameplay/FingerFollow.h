#pragma once

namespace henstorm {

class Transform;

/// The ship's drag rule, shared by `Player` and `MovePlayer`.
class FingerFollow {
public:
    /// Draw depth of a dragged ship.
    static constexpr float kShipDepth = -2.0f;

    /// Puts `target` at the world point under the first touch (if one is down), then under the pointer
    /// (which follows the first touch on a touch screen), at depth `kShipDepth`. Needs `Camera::main()`;
    /// without a camera nothing moves. Main thread, from a drag callback.
    static void MoveToFinger(Transform& target);
};

}  // namespace henstorm
