#pragma once

#include <string>

namespace henstorm {

/// Pieces of the ad side's log lines.
class AdLog {
public:
    /// The seconds since start-up, as the lines print them ("12.5").
    static std::string Seconds();
    /// A number without trailing zeros.
    static std::string Number(double value);
    static const char* Bool(bool value) { return value ? "True" : "False"; }
};

}  // namespace henstorm
