#pragma once

#include <optional>

namespace henstorm {

struct Clock;

/// When a run stops by itself: after `--frames` frames or `--seconds` of (real, or in headless runs
/// simulated) time; with neither, a headless run stops after ten minutes and a window run never.
class RunLimit {
public:
    RunLimit(std::optional<double> seconds, std::optional<long long> frames, bool headless);

    /// True once the run has used its frames or time.
    bool Reached(const Clock& clock) const;
    /// True when the limit will be reached by the coming frame of `frameSeconds`.
    bool ReachedAfterFrame(const Clock& clock, float frameSeconds) const;

private:
    std::optional<double> seconds_;
    std::optional<long long> frames_;
};

}  // namespace henstorm
