#pragma once

#include <fstream>
#include <string>
#include <string_view>

#include "framework/analytics/EventParameters.h"

namespace henstorm {

/// The local analytics back-end behind `--events FILE`: every event handed to the back-ends, revenue
/// reports included, is appended as one JSON line `{"t": seconds, "name": ..., "params": {...}}`, written
/// out at once. Off until `Open`. Class-level; main thread.
class EventsFile {
public:
    /// Appends to `path` from now on; false with `error` when it cannot be opened.
    static bool Open(const std::string& path, std::string& error);
    static void Close();
    static bool IsOpen();
    /// Appends one line; nothing while closed. `t` is the real time since start-up.
    static void Write(std::string_view name, const EventParameters& params);
};

}  // namespace henstorm
