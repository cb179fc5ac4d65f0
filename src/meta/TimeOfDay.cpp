/*
 * Turns the local clock into a day number and seconds since midnight, and converts time spans to
 * and from text. Both clock readings come from `LocalNow`, which splits the instant into calendar
 * fields and a sub-second rest. `Parse` accepts what `Text` writes, as well as shorter forms
 * without seconds or a fraction.
 */
#include "meta/TimeOfDay.h"

#include <cmath>
#include <cstdio>
#include <ctime>

#include "framework/core/utils/LocalClock.h"

namespace henstorm {
namespace {

std::tm LocalNow(long& nanoseconds) {
    const auto now = LocalClock::Now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    nanoseconds = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now - std::chrono::system_clock::from_time_t(t)).count());
    // `to_time_t` may round up instead of truncating, which would make the rest negative.
    if (nanoseconds < 0) nanoseconds = 0;
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

// Reads an unsigned number of at most `maxDigits` digits at `at`.
bool Number(std::string_view text, std::size_t& at, int maxDigits, long& value) {
    // The digit limit keeps `value` small enough not to overflow, and `at` ends on the first
    // character not taken. No digit at all is a failure.
    const std::size_t start = at;
    value = 0;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - start < static_cast<std::size_t>(maxDigits))
        value = value * 10 + (text[at++] - '0');
    return at > start;
}

}  // namespace

int TimeOfDay::DayNumberNow() {
    long ns = 0;
    const std::tm local = LocalNow(ns);
    // 7 March 2025 gives 20250307; `tm_year` counts from 1900 and `tm_mon` from 0.
    return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

double TimeOfDay::SecondsNow() {
    long ns = 0;
    const std::tm local = LocalNow(ns);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + ns / 1e9;
}

std::string TimeOfDay::Text(double seconds) {
    // Written as a negated comparison so that NaN becomes 0 along with negative spans.
    if (!(seconds > 0)) seconds = 0;
    // Rounding happens before the split, so a carry reaches the larger units: 59.99999999 gives
    // 00:01:00.0000000.
    const auto ticks = static_cast<long long>(std::llround(seconds * 1e7));  // 100 ns units
    const long long whole = ticks / 10000000;
    const long long days = whole / 86400;
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld.%07lld", whole / 3600 % 24, whole / 60 % 60, whole % 60,
                  ticks % 10000000);
    // 90061.5 seconds gives 1.01:01:01.5000000.
    return days > 0 ? std::to_string(days) + "." + text : std::string(text);
}

std::optional<double> TimeOfDay::Parse(std::string_view text) {
    std::size_t at = 0;
    long first = 0, days = 0, hours = 0, minutes = 0, seconds = 0;
    // The first number may be days or hours; only the character after it tells which, so up to
    // eight digits are read.
    if (!Number(text, at, 8, first)) return std::nullopt;
    if (at < text.size() && text[at] == '.') {
        days = first;
        ++at;
        if (!Number(text, at, 2, hours)) return std::nullopt;
    } else {
        hours = first;
    }
    if (at >= text.size() || text[at++] != ':' || !Number(text, at, 2, minutes)) return std::nullopt;
    double fraction = 0;
    if (at < text.size() && text[at] == ':') {
        ++at;
        if (!Number(text, at, 2, seconds)) return std::nullopt;
        if (at < text.size() && text[at] == '.') {
            ++at;
            const std::size_t start = at;
            long digits = 0;
            if (!Number(text, at, 7, digits)) return std::nullopt;
            // Dividing by the number of digits read keeps leading zeros significant: ".05" is 5 /
            // 100.
            fraction = digits / std::pow(10.0, static_cast<double>(at - start));
        }
    }
    // Leftover characters reject the text, and so does "36:00", since whole days must be given in
    // front as in "1.12:00".
    if (at != text.size() || hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;
    return days * 86400.0 + hours * 3600.0 + minutes * 60.0 + seconds + fraction;
}

}  // namespace henstorm
