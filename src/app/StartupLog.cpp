/*
 * Swaps the log's sink for one that stores lines, until released or destroyed.
 */
#include "app/StartupLog.h"

namespace henstorm {

StartupLog::StartupLog() {
    Log::SetSink(
        [this](Log::Level level, std::string_view line) { lines_.emplace_back(level, std::string(line)); });
}

StartupLog::~StartupLog() {
    if (holding_) Release(true);
}

void StartupLog::Release(bool replay, Log::Sink output) {
    if (!holding_) return;
    holding_ = false;
    // Swapped before the replay, so new lines no longer grow `lines_` while it is walked.
    Log::SetSink(output);
    if (replay)
        for (const auto& [level, line] : lines_)
            output ? output(level, line) : Log::WriteToStandardError(level, line);
    lines_.clear();
}

}  // namespace henstorm
