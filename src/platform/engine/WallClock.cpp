/*
 * Serves calendar time from a replaceable function, falling back to the system clock while none is
 * set; the seconds derive from the same call, so both readings agree.
 */
#include "platform/engine/WallClock.h"

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {

std::function<WallClock::TimePoint()> override;

}  // namespace

HENSTORM_CLASS_STATICS(WallClock, [] { override = {}; })

WallClock::TimePoint WallClock::Now() { return override ? override() : std::chrono::system_clock::now(); }

double WallClock::NowSeconds() { return std::chrono::duration<double>(Now().time_since_epoch()).count(); }

void WallClock::Set(std::function<TimePoint()> clock) { override = std::move(clock); }

}  // namespace henstorm
