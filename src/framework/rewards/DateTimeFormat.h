#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace henstorm {

/// Exact parsing of date-time texts by a custom pattern, as the world-clock answer needs: "yyyy" (four
/// digits), "MM", "dd", "HH", "mm", "ss" (two digits each), "zzz" (the UTC offset "+hh:mm" or "-hh:mm"),
/// 'quoted' literals and any other character as itself. Without "zzz" the text is local time.
class DateTimeFormat {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    /// The instant `text` names, or nothing when it does not match `pattern` exactly, names no real
    /// date (month 13, 31 February, hour 24) or lies outside the years a `TimePoint` holds (1678 to 2261).
    static std::optional<TimePoint> ParseExact(std::string_view text, std::string_view pattern);
    /// `at` in local time as "yyyy/MM/dd HH:mm:ss".
    static std::string LocalText(TimePoint at);
};

}  // namespace henstorm
