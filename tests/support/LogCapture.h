#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Log.h"

namespace henstorm::test {

/// Collects the log's lines while it lives (the log switched on), then gives the log back to stderr.
class LogCapture {
public:
    LogCapture() {
        Log::SetEnabled(true);
        Log::SetSink([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines start with `prefix`.
    int Count(std::string_view prefix) const {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const std::string& l) { return l.starts_with(prefix); }));
    }
    bool Has(std::string_view prefix) const { return Count(prefix) > 0; }

    std::vector<std::string> lines;
};

}  // namespace henstorm::test
