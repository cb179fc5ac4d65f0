#include "platform/window/FramePacer.h"

#include <algorithm>
#include <thread>

namespace henstorm {
namespace {
constexpr int kDefaultFramesPerSecond = 60;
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
    // A plain sleep wakes within a few tens of microseconds on Linux; spinning for the last stretch
    // would cost a tenth of a core.
    std::this_thread::sleep_until(due_);
    const auto now = Clock::now();
    // Keep to the rhythm, unless a frame ran so late that catching up would rush the next ones.
    due_ = now - due_ > period ? now + period : due_ + period;
    const float seconds = std::chrono::duration<float>(now - previous_).count();
    previous_ = now;
    return std::min(seconds, kMaxFrameSeconds);
}

}  // namespace henstorm
