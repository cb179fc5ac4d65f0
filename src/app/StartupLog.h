#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

namespace henstorm {

/// Holds back the log lines written while the program starts, so a start that fails prints only its
/// one error line; a start that succeeds lets them out in order. Captures from any thread while it
/// is holding (the log serialises its sink). Install one at a time.
class StartupLog {
public:
    /// Starts holding lines back.
    StartupLog();
    /// Lets the held lines out if `Release` was not called.
    ~StartupLog();
    StartupLog(const StartupLog&) = delete;
    StartupLog& operator=(const StartupLog&) = delete;

    /// Stops holding back and hands the log to `output` (stderr when empty); with `replay` the held lines
    /// go to it now (they were written while the log was on), else they are dropped.
    void Release(bool replay, Log::Sink output = {});

private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
    bool holding_ = true;
};

}  // namespace henstorm
