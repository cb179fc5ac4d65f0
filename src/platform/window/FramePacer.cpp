#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace henstorm {
namespace {
constexpr int kDefaultFramesPerSecond = 60;
// Sleeping is coarse: wake up this early and yield for the rest.
constexpr auto kSpinMargin = std::chrono::microseconds(1500);
}  // namespace

float FramePacer::Wait(int framesPerSecond) {
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
        1.0 / (framesPerSecond > 0 ? framesPerSecond : kDefaultFramesPerSecond)));
    if (!started_) {
        started_ = true;
        previous_ = Clock::now();
        due_ = previous_ + period;
        return 0;
    }
    if (Clock::now() + kSpinMargin < due_) std::this_thread::sleep_until(due_ - kSpinMargin);
    while (Clock::now() < due_) std::this_thread::yield();
    const auto now = Clock::now();
    // Keep to the rhythm, unless a frame ran so late that catching up would rush the next ones.
    due_ = now - due_ > period ? now + period : due_ + period;
    const float seconds = std::chrono::duration<float>(now - previous_).count();
    previous_ = now;
    return std::min(seconds, kMaxFrameSeconds);
}

}  // namespace henstorm
