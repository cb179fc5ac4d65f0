#pragma once

#include <string>

namespace henstorm {

/// A calendar day in local time.
struct CalendarDate {
    int year = 1970;
    int month = 1;  // 1 to 12
    int day = 1;    // 1 to 31

    /// Today in local time.
    static CalendarDate Today();
    /// The local date and time now, as the logs print it ("2026-12-24 20:14:12").
    static std::string NowText();
    /// Whole days from `from` to `to` (negative when `to` is earlier).
    static int DaysBetween(const CalendarDate& from, const CalendarDate& to);
};

}  // namespace henstorm
