/*
 * Turns date-time text into an instant by walking a pattern and the text side by side, and formats
 * an instant as local time. Parsing first collects plain numbers, then checks that they form a
 * real date within range, and only then applies the UTC offset or the local time zone. Any
 * mismatch on the way ends the parse with no value.
 */
#include "framework/rewards/DateTimeFormat.h"

#include <cstdio>
#include <ctime>

namespace henstorm {
namespace {

// Reads `count` digits at `at` of `text` into `value`.
bool Digits(std::string_view text, std::size_t& at, int count, int& value) {
    // Checked up front so the loop can index freely. After a failure at a non-digit, `at` may
    // already have moved, so callers must give up rather than try another reading.
    if (at + static_cast<std::size_t>(count) > text.size()) return false;
    value = 0;
    for (int i = 0; i < count; ++i, ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

bool StartsWith(std::string_view text, std::size_t at, std::string_view token) {
    // `substr` throws when `at` is past the end, so callers keep it at or below the size; exactly
    // at the end it gives an empty view.
    return text.substr(at, token.size()) == token;
}

}  // namespace

std::optional<DateTimeFormat::TimePoint> DateTimeFormat::ParseExact(std::string_view text,
                                                                    std::string_view pattern) {
    // Fields the pattern does not name stay 0. That suits the time of day, but month 0 or day 0 is
    // no date, so a pattern without "MM" or "dd" never parses.
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, offsetMinutes = 0;
    bool hasOffset = false;
    std::size_t at = 0;
    for (std::size_t p = 0; p < pattern.size();) {
        struct Field {
            std::string_view token;
            int* value;
        };
        // Case separates month "MM" from minute "mm". A shorter run such as "yy" matches no token
        // and is compared as ordinary characters.
        const Field fields[] = {{"yyyy", &year}, {"MM", &month}, {"dd", &day},
                                {"HH", &hour},   {"mm", &minute}, {"ss", &second}};
        bool matched = false;
        for (const Field& field : fields) {
            if (!StartsWith(pattern, p, field.token)) continue;
            if (!Digits(text, at, static_cast<int>(field.token.size()), *field.value)) return std::nullopt;
            p += field.token.size();
            matched = true;
            break;
        }
        if (matched) continue;
        if (StartsWith(pattern, p, "zzz")) {
            if (at >= text.size() || (text[at] != '+' && text[at] != '-')) return std::nullopt;
            const int sign = text[at++] == '-' ? -1 : 1;
            int hours = 0, minutes = 0;
            if (!Digits(text, at, 2, hours) || at >= text.size() || text[at++] != ':' ||
                !Digits(text, at, 2, minutes) || hours > 14 || minutes > 59)
                return std::nullopt;
            // "+05:30" gives 330 and "-05:00" gives -300.
            offsetMinutes = sign * (hours * 60 + minutes);
            hasOffset = true;
            p += 3;
            continue;
        }
        // The quotes belong to the pattern alone: 'T' consumes a single T of the text. An unclosed
        // quote fails the parse.
        if (pattern[p] == '\'') {
            const std::size_t close = pattern.find('\'', p + 1);
            if (close == std::string_view::npos) return std::nullopt;
            const std::string_view literal = pattern.substr(p + 1, close - p - 1);
            if (!StartsWith(text, at, literal)) return std::nullopt;
            at += literal.size();
            p = close + 1;
            continue;
        }
        if (at >= text.size() || text[at] != pattern[p]) return std::nullopt;
        ++at;
        ++p;
    }
    // Text left over after the pattern is a mismatch too.
    if (at != text.size()) return std::nullopt;

    using namespace std::chrono;
    const year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                              std::chrono::day(static_cast<unsigned>(day))};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // Held in whole seconds until the range check, because converting a far year to the clock's
    // finer unit first could overflow.
    const seconds wall = sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) + seconds(second);
    // Four digits reach past the years the clock's nanoseconds hold (1677 to 2262); a day's margin keeps
    // any offset inside too.
    constexpr seconds kReach = duration_cast<seconds>(TimePoint::duration::max()) - days(1);
    if (wall > kReach || wall < -kReach) return std::nullopt;
    // The offset is subtracted to reach UTC: 10:30 at -05:00 is 10:30 plus 300 minutes, 15:30 UTC.
    if (hasOffset) return TimePoint(duration_cast<TimePoint::duration>(wall - minutes(offsetMinutes)));
    // Local time: the offset in force at that wall time.
    std::tm local{};
    // `tm` counts years from 1900 and months from 0, so March 2024 is 124 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // -1 makes `mktime` work out whether daylight saving applies.
    local.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&local));
}

std::string DateTimeFormat::LocalText(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // Fills the caller's own struct, unlike `localtime`, which shares one buffer.
    localtime_r(&t, &local);
    char text[64];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

}  // namespace henstorm
