/*
 * Wraps dlopen, dlsym and dlclose around one handle, where null means not open.
 */
#include "platform/loader/SharedLibrary.h"

#include <dlfcn.h>

namespace henstorm {

bool SharedLibrary::Open(const char* soname, std::string& error) {
    soname_ = soname;
    // RTLD_NOW makes an unresolved function fail here, with a message, instead of at its first
    // call.
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    const char* why = dlerror();
    error = std::string("cannot open ") + soname + ": " + (why ? why : "unknown error");
    return false;
}

void* SharedLibrary::Address(const char* symbol) const { return handle_ ? dlsym(handle_, symbol) : nullptr; }

void SharedLibrary::Close() {
    if (handle_) dlclose(handle_);
    handle_ = nullptr;
}

}  // namespace henstorm
