#pragma once

#include <cstdint>

namespace henstorm {

/// The world's time state, advanced once per frame by the world. Seconds throughout.
struct Clock {
    std::uint64_t frameCount = 0;
    double time = 0;  // game time: sum of scaled frame times
    double unscaledTime = 0;
    double realtimeSinceStartup = 0;  // sum of unscaled frame times (simulated in headless runs)
    double fixedTime = 0;             // game time of the last fixed step
    float deltaTime = 0;              // inside FixedUpdate this is fixedDeltaTime
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    /// Catch-up cap: at most this many fixed steps in one frame; the rest of the backlog is dropped.
    int maxFixedStepsPerFrame = 8;
};

}  // namespace henstorm
