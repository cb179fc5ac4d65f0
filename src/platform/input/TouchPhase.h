#pragma once

namespace henstorm {

/// Where a touch is in its life, frame by frame.
enum class TouchPhase {
    /// The first frame of the press.
    Began,
    /// Held, and the position changed since the last frame.
    Moved,
    /// Held, at the same position as the last frame.
    Stationary,
    /// The frame the press was lifted (the touch still counts in `touchCount` in this frame).
    Ended,
};

}  // namespace henstorm
