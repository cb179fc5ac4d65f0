#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <optional>

namespace henstorm {
namespace {

// The name of libcurl's stable ABI, as its development package links it.
constexpr const char* kLibrary = "libcurl.so.4";

struct Opened {
    std::optional<CurlLibrary> library;
    std::string error;
};

template <class Function>
bool Resolve(void* handle, const char* name, Function& out, std::string& error) {
    out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!out) error = std::string(kLibrary) + " has no " + name;
    return out != nullptr;
}

Opened Open() {
    Opened opened;
    void* handle = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        opened.error = std::string("cannot open ") + kLibrary + ": " + (why ? why : "unknown error");
        return opened;
    }
    CurlLibrary c{};
    std::string& e = opened.error;
    const bool all = Resolve(handle, "curl_global_init", c.global_init, e) &&
                     Resolve(handle, "curl_global_cleanup", c.global_cleanup, e) &&
                     Resolve(handle, "curl_easy_init", c.easy_init, e) &&
                     Resolve(handle, "curl_easy_cleanup", c.easy_cleanup, e) &&
                     Resolve(handle, "curl_easy_setopt", c.easy_setopt, e) &&
                     Resolve(handle, "curl_easy_getinfo", c.easy_getinfo, e) &&
                     Resolve(handle, "curl_easy_strerror", c.easy_strerror, e) &&
                     Resolve(handle, "curl_multi_init", c.multi_init, e) &&
                     Resolve(handle, "curl_multi_cleanup", c.multi_cleanup, e) &&
                     Resolve(handle, "curl_multi_add_handle", c.multi_add_handle, e) &&
                     Resolve(handle, "curl_multi_remove_handle", c.multi_remove_handle, e) &&
                     Resolve(handle, "curl_multi_perform", c.multi_perform, e) &&
                     Resolve(handle, "curl_multi_poll", c.multi_poll, e) &&
                     Resolve(handle, "curl_multi_wakeup", c.multi_wakeup, e) &&
                     Resolve(handle, "curl_multi_info_read", c.multi_info_read, e) &&
                     Resolve(handle, "curl_multi_strerror", c.multi_strerror, e) &&
                     Resolve(handle, "curl_url", c.url, e) && Resolve(handle, "curl_url_set", c.url_set, e) &&
                     Resolve(handle, "curl_url_cleanup", c.url_cleanup, e) &&
                     Resolve(handle, "curl_url_strerror", c.url_strerror, e);
    if (all)
        opened.library = c;
    else
        dlclose(handle);
    return opened;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get(std::string* error) {
    static const Opened opened = Open();
    if (!opened.library && error) *error = opened.error;
    return opened.library ? &*opened.library : nullptr;
}

}  // namespace henstorm
