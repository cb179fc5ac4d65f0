#pragma once

#include <chrono>
#include <functional>

namespace henstorm {

/// The wall clock the framework's time stamps read: the platform's `WallClock`, which the purchase store
/// reads too, so a test that sets one sets both. Main thread.
class LocalClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// Replaces the clock (tests); an empty function restores the system's.
    static void Set(std::function<TimePoint()> now);
    /// The offset of local time from UTC at `at`, in seconds.
    static long OffsetSeconds(TimePoint at);
};

}  // namespace henstorm
