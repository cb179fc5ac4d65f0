#pragma once

#include <cstdint>

#include "platform/input/KeyCode.h"

namespace henstorm {

/// One change of the input at the start of a frame, as an input file (`InputRecording`) holds it.
struct InputEvent {
    enum class Kind {
        /// The frame time from this frame on: `seconds`.
        FrameSeconds,
        /// The primary press goes down at (`x`, `y`).
        Press,
        /// The pointer (and a held press) moves to (`x`, `y`).
        Move,
        /// The primary press is lifted.
        Release,
        KeyDown,
        KeyUp,
        /// A controller's left stick points at (`x`, `y`), each in [-1, 1], y up.
        Stick,
        /// The window gets (`focused`) or loses the focus.
        Focus,
    };

    std::uint64_t frame = 0;
    Kind kind = Kind::Move;
    /// Press and Move: canvas units of the 1080 × 1920 reference canvas, origin at the bottom-left, so
    /// a press lands on the same spot of the field at any window size. Kept in double, so a recorded
    /// pixel comes back exactly at the size it was recorded at.
    double x = 0;
    double y = 0;
    KeyCode key = KeyCode::Escape;
    float seconds = 0;
    bool focused = true;
    /// The line of the file it was read from (0 when recorded), for messages.
    int line = 0;
};

}  // namespace henstorm
