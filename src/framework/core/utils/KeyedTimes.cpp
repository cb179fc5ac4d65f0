/*
 * Keeps times under string keys in the settings store and answers how long ago they were. There
 * are two separate forms: SetTimeWithKey stores local date text, read back through Parse, while
 * the action calls store a number of seconds under the action's name with a suffix. The forms do
 * not read each other, so a key must stay with one of them. Nothing is cached: each query reads
 * the store and the clock again. Without a store, writes are dropped and reads act as if the key
 * were missing.
 */
#include "framework/core/utils/KeyedTimes.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/engine/Log.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

std::string ActionKey(std::string_view action) { return std::string(action) + "_time"; }

std::tm LocalTm(KeyedTimes::TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Days since 1970-01-01 of the local calendar date of `at`.
long long LocalDay(KeyedTimes::TimePoint at) {
    // Counts calendar dates, not elapsed seconds, so 23:59 to 00:01 is one day and so is a 23-hour
    // day. tm_year starts at 1900 and tm_mon at 0.
    const std::tm local = LocalTm(at);
    const std::chrono::year_month_day date{std::chrono::year(local.tm_year + 1900),
                                           std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                                           std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return std::chrono::sys_days(date).time_since_epoch().count();
}

std::optional<std::string> Stored(std::string_view key) {
    const SettingsStore* store = SettingsStore::Current();
    if (!store || !store->HasKey(key)) return std::nullopt;
    return store->GetString(key);
}

long long WholeSecondsSince(KeyedTimes::TimePoint at) {
    return duration_cast<seconds>(LocalClock::Now() - at).count();
}

}  // namespace

std::string KeyedTimes::Format(TimePoint at) {
    const std::tm local = LocalTm(at);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<KeyedTimes::TimePoint> KeyedTimes::Parse(const std::string& text) {
    std::tm local{};
    char end = 0;
    // The final %c catches trailing text: an exact match fills 6 fields, and one more character
    // makes it 7.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &local.tm_year, &local.tm_mon, &local.tm_mday,
                    &local.tm_hour, &local.tm_min, &local.tm_sec, &end) != 6)
        return std::nullopt;
    if (local.tm_mon < 1 || local.tm_mon > 12 || local.tm_mday < 1 || local.tm_mday > 31 ||
        local.tm_hour > 23 || local.tm_min > 59 || local.tm_sec > 60)
        return std::nullopt;
    local.tm_year -= 1900;
    local.tm_mon -= 1;
    // Lets mktime decide on daylight saving for that date. It also carries days past the month's
    // end, so 2023-02-30 reads as 2023-03-02.
    local.tm_isdst = -1;
    const std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

void KeyedTimes::SetTimeWithKey(std::string_view key) { SetTimeWithKey(key, LocalClock::Now()); }

void KeyedTimes::SetTimeWithKey(std::string_view key, TimePoint date) {
    if (SettingsStore* store = SettingsStore::Current()) store->SetString(key, Format(date));
}

KeyedTimes::TimePoint KeyedTimes::GetTimeWithKey(std::string_view key) {
    const auto text = Stored(key);
    const auto at = text ? Parse(*text) : std::nullopt;
    // Missing and unreadable both give the current time, so callers cannot tell either from a time
    // just set.
    return at ? *at : LocalClock::Now();
}

long long KeyedTimes::TimeHasPass(std::string_view key) {
    const auto text = Stored(key);
    const auto at = text ? Parse(*text) : std::nullopt;
    return at ? WholeSecondsSince(*at) : kNeverSeconds;
}

long long KeyedTimes::TimeWaiting(std::string_view key, long long secondTotal) {
    // With 60 in total, 45 passed leaves 15 and 70 passed leaves 0.
    const long long left = secondTotal - TimeHasPass(key);
    return left > 0 ? left : 0;
}

bool KeyedTimes::CheckTimeWithKey(std::string_view key, long long secondCheck, bool) {
    return !Stored(key) || TimeHasPass(key) >= secondCheck;
}

bool KeyedTimes::CheckDayWithKey(std::string_view key, int distanceDay, bool) {
    const auto text = Stored(key);
    if (!text) return true;
    const auto at = Parse(*text);
    if (!at) {
        Log::Info("Orrin VoskMobileUtils CheckDayWithKey ex:the stored time does not read");
        return true;
    }
    // A time stored at 23:59 meets a distance of 1 two minutes later.
    return LocalDay(LocalClock::Now()) - LocalDay(*at) >= distanceDay;
}

int KeyedTimes::DistanceDayWithKey(std::string_view key, bool) {
    const auto text = Stored(key);
    const auto at = text ? Parse(*text) : std::nullopt;
    // 0 also stands for a missing or unreadable time, where CheckDayWithKey returns true.
    return at ? static_cast<int>(LocalDay(LocalClock::Now()) - LocalDay(*at)) : 0;
}

bool KeyedTimes::CheckTimeClaim(std::string_view key, int distanceDay, bool) {
    // Full days of 86400 seconds: 86399 gives 0 and 90000 gives 1, whatever the calendar date.
    return !Stored(key) || TimeHasPass(key) / 86400 >= distanceDay;
}

KeyedTimes::TimePoint KeyedTimes::CalculateTomorrow(TimePoint current) {
    std::tm local = LocalTm(current);
    // mktime carries the overflow, so January 32 becomes February 1.
    local.tm_mday += 1;
    local.tm_hour = local.tm_min = local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

double KeyedTimes::GetCurrentTime() {
    const TimePoint now = LocalClock::Now();
    const double utc = std::chrono::duration<double>(now.time_since_epoch()).count();
    // Local wall-clock seconds, not UTC, so a time handed to SetActionTime must be on the same
    // scale to be subtracted.
    return utc + static_cast<double>(LocalClock::OffsetSeconds(now));
}

void KeyedTimes::SetActionTime(std::string_view action, double time) { SetDouble(ActionKey(action), time); }

double KeyedTimes::GetActionTime(std::string_view action) { return GetDouble(ActionKey(action), 0); }

double KeyedTimes::GetActionDeltaTime(std::string_view action) {
    const double stored = GetActionTime(action);
    return stored == 0 ? 0 : GetCurrentTime() - stored;
}

bool KeyedTimes::IsActionAvailable(std::string_view action, double time, bool availableFirstTime) {
    // Rounded down, so 9.9 seconds do not meet a wait of 10. A stored value that does not read
    // counts as 0, which makes the elapsed time the whole of the current time.
    if (Stored(ActionKey(action))) return std::floor(GetCurrentTime() - GetActionTime(action)) >= time;
    if (availableFirstTime) return true;
    // The first request starts the wait instead of passing.
    SetActionTime(action);
    return false;
}

void KeyedTimes::SetDouble(std::string_view key, double value) {
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);  // shortest round-trip form
    if (error != std::errc{}) return;
    if (SettingsStore* store = SettingsStore::Current())
        store->SetString(key, std::string_view(text, end - text));
}

double KeyedTimes::GetDouble(std::string_view key, double defaultValue) {
    const auto text = Stored(key);
    if (!text) return defaultValue;
    if (text->empty()) return 0;
    double value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    // The whole text must be a number: "1.5x" gives the default.
    return error == std::errc{} && end == text->data() + text->size() ? value : defaultValue;
}

int KeyedTimes::LastDayReward() {
    const SettingsStore* store = SettingsStore::Current();
    return store ? store->GetInt("LastDayReward", 0) : 0;
}

void KeyedTimes::SetLastDayReward(int value) {
    if (SettingsStore* store = SettingsStore::Current()) store->SetInt("LastDayReward", value);
}

}  // namespace henstorm
