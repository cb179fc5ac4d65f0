#pragma once

#include <string>
#include <string_view>

namespace henstorm {

/// Opens an address with the system (browser, mail program). Only http, https and mailto addresses are
/// opened; anything else is refused with a log line. Main thread.
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// Opens `url`; false (and one log line) when it is refused or could not be handed over.
    bool Open(std::string_view url);
    /// Whether `url` is an http, https or mailto address without control characters.
    static bool IsAllowed(std::string_view url);

protected:
    /// Hands an allowed address to the system.
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace henstorm
