#include "platform/sdk/UrlOpener.h"

#include <cctype>

#include "platform/engine/Log.h"

namespace henstorm {
namespace {

bool StartsWithScheme(std::string_view url, std::string_view scheme) {
    if (url.size() <= scheme.size()) return false;
    for (std::size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsAllowed(std::string_view url) {
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    return StartsWithScheme(url, "http://") || StartsWithScheme(url, "https://") ||
           StartsWithScheme(url, "mailto:");
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsAllowed(url)) {
        // The address itself is not logged: it came from outside and may be long or hold a key.
        Log::Warning("OpenURL: refused an address that is not http, https or mailto");
        return false;
    }
    return Launch(std::string(url));
}

}  // namespace henstorm
