#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/core/utils/LocalClock.h"

namespace henstorm {

/// Time stamps and cool-downs kept in the settings store under the caller's keys (`VoskMobileUtils`).
/// A time stamp is the local date and time as text ("2026-12-24 20:14:12"); an action time is seconds
/// since 1970-01-01 00:00 local time under the action's name + "_time". The `online` arguments have no
/// effect. Main thread.
class KeyedTimes {
public:
    using TimePoint = LocalClock::TimePoint;
    /// What `TimeHasPass` answers for a key never written: one year.
    static constexpr long long kNeverSeconds = 31536000;

    static void SetTimeWithKey(std::string_view key);
    static void SetTimeWithKey(std::string_view key, TimePoint date);
    static void SetTimeClaim(std::string_view key) { SetTimeWithKey(key); }
    /// The stored time, or now when none (or an unreadable one) is stored.
    static TimePoint GetTimeWithKey(std::string_view key);
    /// Whole seconds since the stored time; `kNeverSeconds` when none is stored.
    static long long TimeHasPass(std::string_view key);
    /// max(0, `secondTotal` − `TimeHasPass(key)`).
    static long long TimeWaiting(std::string_view key, long long secondTotal);
    /// True when nothing is stored or at least `secondCheck` whole seconds have passed.
    static bool CheckTimeWithKey(std::string_view key, long long secondCheck, bool online = false);
    /// True when nothing is stored, the stored text does not read (logged), or at least `distanceDay`
    /// calendar days have passed.
    static bool CheckDayWithKey(std::string_view key, int distanceDay, bool online = false);
    /// Calendar days since the stored date; 0 when nothing is stored.
    static int DistanceDayWithKey(std::string_view key, bool online = false);
    /// True when nothing is stored or at least `distanceDay` whole days of elapsed time have passed.
    static bool CheckTimeClaim(std::string_view key, int distanceDay, bool online = false);
    /// The start of the day after `current`, local time.
    static TimePoint CalculateTomorrow(TimePoint current);

    /// Time since 1970-01-01 00:00 measured on the local clock: seconds, days, milliseconds.
    static double GetCurrentTime();
    static double GetCurrentTimeInDays() { return GetCurrentTime() / 86400; }
    static double GetCurrentTimeInMills() { return GetCurrentTime() * 1000; }

    static void SetActionTime(std::string_view action) { SetActionTime(action, GetCurrentTime()); }
    static void SetActionTime(std::string_view action, double time);
    /// The stored action time, 0 when absent.
    static double GetActionTime(std::string_view action);
    /// 0 when no time is stored, else now − the stored time.
    static double GetActionDeltaTime(std::string_view action);
    /// With a stored time: whether `time` whole seconds have passed since it. Without: true when
    /// `availableFirstTime`; else the cool-down starts now and the answer is false.
    static bool IsActionAvailable(std::string_view action, double time, bool availableFirstTime);

    /// Doubles kept as round-trip text: a missing or unreadable one reads as `defaultValue`, an empty one
    /// as 0.
    static void SetDouble(std::string_view key, double value);
    static double GetDouble(std::string_view key, double defaultValue = 0);

    /// "LastDayReward" (int, default 0).
    static int LastDayReward();
    static void SetLastDayReward(int value);

    /// The stored text as a time, or none.
    static std::optional<TimePoint> Parse(const std::string& text);
    static std::string Format(TimePoint at);
};

}  // namespace henstorm
