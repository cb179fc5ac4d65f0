#pragma once

namespace henstorm {

/// The current world's time, as the game reads it. Main thread.
class Time {
public:
    /// Frame time × time scale (the fixed step inside `FixedUpdate`).
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float fixedDeltaTime();
    static float timeScale();
    /// Shared by the whole game; negative values are clamped to 0.
    static void SetTimeScale(float scale);
    static unsigned long long frameCount();
};

}  // namespace henstorm
