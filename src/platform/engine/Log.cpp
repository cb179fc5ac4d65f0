/*
 * Drops lines while the log is off, and otherwise passes each to the sink or, without one, to
 * stderr. The switch is atomic, so a disabled log costs no lock; the mutex guards the sink and
 * keeps lines from mixing.
 */
#include "platform/engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {
std::atomic<bool> enabled{true};
std::mutex sinkMutex;
Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}
const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning:
            return "warning: ";
        case Log::Level::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

HENSTORM_CLASS_STATICS(Log, [] { Log::SetEnabled(true); })

void Log::Write(Level level, std::string_view line) {
    if (!enabled.load(std::memory_order_relaxed)) return;
    // Held while the sink runs, so a sink must not log or replace itself: the mutex is not
    // recursive.
    std::lock_guard lock(sinkMutex);
    if (auto& sink = CurrentSink()) {
        sink(level, line);
        return;
    }
    WriteToStandardError(level, line);
}

void Log::WriteToStandardError(Level level, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
}

void Log::SetEnabled(bool on) { enabled.store(on); }
bool Log::IsEnabled() { return enabled.load(); }
void Log::SetSink(Sink sink) {
    std::lock_guard lock(sinkMutex);
    CurrentSink() = std::move(sink);
}

}  // namespace henstorm
