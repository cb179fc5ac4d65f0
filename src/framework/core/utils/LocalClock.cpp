/*
 * Passes clock reads and replacements on to the platform clock and works out how far local time is
 * from UTC at a given moment.
 */
#include "framework/core/utils/LocalClock.h"

#include <ctime>

#include "platform/engine/WallClock.h"

namespace henstorm {

LocalClock::TimePoint LocalClock::Now() { return WallClock::Now(); }

void LocalClock::Set(std::function<TimePoint()> now) { WallClock::Set(std::move(now)); }

long LocalClock::OffsetSeconds(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace henstorm
