#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Vector2.h"

namespace henstorm {

/// Estimates how the objects the autopilot sees move, from where each was one frame earlier. Objects
/// are told apart by their handles, so a pooled object reused elsewhere starts over. Keeps its storage
/// between frames (no allocations once warmed up). Main thread.
class MotionTracker {
public:
    /// Moves of more than this per frame are jumps (a placement, a reuse), not motion.
    static constexpr float kMaxStep = 1.0f;

    /// Starts a new look at the field, `secondsSinceLast` of game time after the previous one (values
    /// <= 0, as in a paused game, leave every velocity zero).
    void StartFrame(float secondsSinceLast);
    /// Records `position` for this look and returns the velocity since the previous look, in units per
    /// second; zero for an object not seen then or one that jumped.
    Vector2 Observe(Handle object, Vector2 position);

private:
    struct Sample {
        Handle handle;
        Vector2 position;
    };

    std::vector<Sample> previous_;
    std::vector<Sample> current_;
    float seconds_ = 0;
};

}  // namespace henstorm
