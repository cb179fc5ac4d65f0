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

    /// Stops holding back; with `replay` the held lines are written now, else they are dropped.
    void Release(bool replay);

private:
    std::vector<std::pair<Log::Level, std::string>> lines_;
    bool holding_ = true;
};

}  // namespace henstorm
