#pragma once

#include <chrono>

namespace henstorm {

/// Paces the window's frame loop to a frame rate with the steady clock: sleeps until the next frame is
/// due and reports the real time since the previous one. Main thread.
class FramePacer {
public:
    /// The longest frame time reported: a stall (a debugger, a dragged window) is not caught up.
    static constexpr float kMaxFrameSeconds = 0.1f;

    /// Waits until the next frame at `framesPerSecond` (60 when not positive) is due; returns the
    /// seconds since the previous call (0 on the first one), at most `kMaxFrameSeconds`.
    float Wait(int framesPerSecond);
    /// Forgets the previous frame (after a pause), so the next frame does not see the gap.
    void Reset() { started_ = false; }

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point previous_{};
    Clock::time_point due_{};
    bool started_ = false;
};

}  // namespace henstorm
