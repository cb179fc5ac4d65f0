#include "app/RunLimit.h"

#include "platform/engine/Clock.h"

namespace henstorm {
namespace {
// A headless run with no --seconds or --frames still ends: ten minutes of game time.
constexpr double kDefaultHeadlessSeconds = 600.0;
// Frame times summed in floating point land a hair off the limit; half a frame decides.
constexpr double kHalfFrame = 0.5 / 60.0;
}  // namespace

RunLimit::RunLimit(std::optional<double> seconds, std::optional<long long> frames, bool headless)
    : seconds_(seconds), frames_(frames) {
    if (!seconds_ && !frames_ && headless) seconds_ = kDefaultHeadlessSeconds;
}

bool RunLimit::Reached(const Clock& clock) const {
    if (frames_) return static_cast<long long>(clock.frameCount) >= *frames_;
    return seconds_ && clock.realtimeSinceStartup + kHalfFrame >= *seconds_;
}

bool RunLimit::ReachedAfterFrame(const Clock& clock, float frameSeconds) const {
    if (frames_) return static_cast<long long>(clock.frameCount) + 1 >= *frames_;
    return seconds_ && clock.realtimeSinceStartup + frameSeconds + kHalfFrame >= *seconds_;
}

}  // namespace henstorm
