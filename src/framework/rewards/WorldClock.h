#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The world-clock service's answer; only `currentDateTime` is used.
struct WorldClock {
    std::string currentDateTime;
    std::string utcOffset;
    std::string dayOfTheWeek;
    std::string timeZoneName;
    std::int64_t currentFileTime = 0;
    std::string ordinalDate;
    std::string serviceResponse;

    /// Reads an answer (untrusted: the size and depth limits of `RemoteText`, an object whose listed
    /// members have their types); false with `error` otherwise.
    static bool Parse(std::string_view text, WorldClock& out, std::string& error);
};
HENSTORM_JSON_RECORD(WorldClock, currentDateTime, utcOffset, dayOfTheWeek, timeZoneName, currentFileTime,
                     ordinalDate, serviceResponse)

}  // namespace henstorm
