#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace henstorm {

/// The local calendar day and time of day that the home screen's gifts run on, from the framework's
/// local clock (`LocalClock`, which tests set). Time spans are seconds; their text form is the
/// platform's standard one, "hh:mm:ss.fffffff" (a leading "d." for a day or more).
class TimeOfDay {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// Today's day number: year × 10000 + month × 100 + day (a later date is a larger number).
    static int DayNumberNow();
    /// Seconds since local midnight now.
    static double SecondsNow();
    /// The text of a span of `seconds` (not below 0).
    static std::string Text(double seconds);
    /// Reads "[d.]h:m[:s[.fraction]]" (hours 0–23, minutes and seconds 0–59); nothing when it does not
    /// read.
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace henstorm
