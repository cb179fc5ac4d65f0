#pragma once

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/engine/Object.h"

namespace henstorm {

/// How an object moves, as seen over the last frames: units per second, and per second squared.
struct Motion {
    Vector2 velocity;
    Vector2 acceleration;
};

/// Estimates how the objects the autopilot sees move, from where each was over the last frames.
/// Objects are told apart by their handles, so a pooled object reused elsewhere starts over. An
/// acceleration counts only once it holds steady over two frames (a diving enemy's fall), not for the
/// single-frame kink of a path corner. Keeps its storage between frames (no allocations once warmed
/// up). Main thread.
class MotionTracker {
public:
    /// Moves of more than this per frame are jumps (a placement, a reuse), not motion.
    static constexpr float kMaxStep = 1.0f;
    /// Accelerations that change by more than this between frames are turns, not a steady pull.
    static constexpr float kSteadyChange = 2.0f;
    /// Larger steady accelerations are capped: nothing on the field pulls harder.
    static constexpr float kMaxAcceleration = 12.0f;

    /// Starts a new look at the field, `secondsSinceLast` of game time after the previous one (values
    /// <= 0, as in a paused game, leave every motion zero).
    void StartFrame(float secondsSinceLast);
    /// Records `position` for this look and returns the motion since the previous looks; zero for an
    /// object not seen then or one that jumped.
    Motion Observe(Handle object, Vector2 position);

private:
    struct Sample {
        Handle handle;
        Vector2 position;
        Vector2 velocity;
        Vector2 rawAcceleration;  // as measured, before the steadiness test
        int frames = 0;           // consecutive looks so far, up to 3
    };

    const Sample* Previous(Handle object) const;

    std::vector<Sample> previous_;
    std::vector<Sample> current_;
    float seconds_ = 0;
};

}  // namespace henstorm
