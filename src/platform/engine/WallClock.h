#pragma once

#include <chrono>
#include <functional>

namespace henstorm {

/// The calendar clock, from the system or from a clock a test sets (reset between tests). Purchases,
/// subscriptions and the framework's time stamps all read it. Main thread.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    /// Seconds since 1970-01-01 00:00 UTC.
    static double NowSeconds();
    /// Replaces the system clock; an empty function restores it.
    static void Set(std::function<TimePoint()> clock);
};

}  // namespace henstorm
