/*
 * Keeps the full address in memory, logs only its length, and reports success to the caller.
 */
#include "platform/sdk/LoggedUrlOpener.h"

#include "platform/engine/Log.h"

namespace henstorm {

bool LoggedUrlOpener::Launch(const std::string& url) {
    opened.push_back(url);
    Log::Info("OpenURL: headless, not opened (" + std::to_string(url.size()) + " characters)");
    return true;
}

}  // namespace henstorm
