#include "framework/core/utils/LocalClock.h"

#include <ctime>

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {
std::function<LocalClock::TimePoint()>& Override() {
    static std::function<LocalClock::TimePoint()> now;
    return now;
}
}  // namespace

HENSTORM_CLASS_STATICS(LocalClock, [] { Override() = {}; })

LocalClock::TimePoint LocalClock::Now() {
    return Override() ? Override()() : std::chrono::system_clock::now();
}

void LocalClock::Set(std::function<TimePoint()> now) { Override() = std::move(now); }

long LocalClock::OffsetSeconds(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

}  // namespace henstorm
