/*
 * Turns numbers and the start-up clock into short text for log lines.
 */
#include "framework/ads/AdLog.h"

#include <cstdio>

#include "platform/engine/Time.h"

namespace henstorm {

std::string AdLog::Seconds() { return Number(Time::realtimeSinceStartup()); }

std::string AdLog::Number(double value) {
    char text[32];
    // `%g` keeps six significant digits: 1234567 prints as 1.23457e+06.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace henstorm
