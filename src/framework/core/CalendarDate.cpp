/*
 * Reads the local clock for Today and NowText, and counts days between dates by turning each into
 * a day number, so clock changes and time of day play no part.
 */
#include "framework/core/CalendarDate.h"

#include <chrono>
#include <ctime>

namespace henstorm {
namespace {
std::tm LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}
// The fields must form a real date, with month from 1 to 12.
std::chrono::sys_days DayOf(const CalendarDate& date) {
    return std::chrono::year_month_day{std::chrono::year(date.year),
                                       std::chrono::month(static_cast<unsigned>(date.month)),
                                       std::chrono::day(static_cast<unsigned>(date.day))};
}
}  // namespace

CalendarDate CalendarDate::Today() {
    const std::tm local = LocalNow();
    // tm counts years from 1900 and months from 0: 126 and 11 become 2026 and 12.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string CalendarDate::NowText() {
    const std::tm local = LocalNow();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

int CalendarDate::DaysBetween(const CalendarDate& from, const CalendarDate& to) {
    // Leap days count: 2024-02-28 to 2024-03-01 is 2, the same span in 2023 is 1.
    return static_cast<int>((DayOf(to) - DayOf(from)).count());
}

}  // namespace henstorm
