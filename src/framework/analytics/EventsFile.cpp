/*
 * Keeps one append-mode stream for the whole class and writes each event to it as a line of JSON.
 * Open must succeed before Write has any effect, and Close ends that until the next Open.
 */
#include "framework/analytics/EventsFile.h"

#include "platform/engine/ClassStatics.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace henstorm {
namespace {
// Built on first use, so it exists whenever a caller first reaches it.
std::ofstream& Out() {
    static std::ofstream out;
    return out;
}
}  // namespace

HENSTORM_CLASS_STATICS(EventsFile, [] { EventsFile::Close(); })

bool EventsFile::Open(const std::string& path, std::string& error) {
    Close();
    Out().open(path, std::ios::app | std::ios::binary);
    if (!Out()) {
        error = "--events: cannot open '" + path + "' for writing";
        return false;
    }
    return true;
}

void EventsFile::Close() {
    if (Out().is_open()) Out().close();
    // Drops any error state left by a failed open or write.
    Out().clear();
}

bool EventsFile::IsOpen() { return Out().is_open(); }

void EventsFile::Write(std::string_view name, const EventParameters& params) {
    if (!Out().is_open()) return;
    nlohmann::ordered_json line;
    line["t"] = World::TryCurrent() ? Time::realtimeSinceStartup() : 0.0f;
    line["name"] = name;
    // Anything but an object, null included, is written as {}.
    line["params"] = params.is_object() ? params : EventParameters::object();
    // Invalid UTF-8 is replaced rather than thrown on, and line breaks inside texts are escaped,
    // so an event stays on one line.
    Out() << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
}

}  // namespace henstorm
