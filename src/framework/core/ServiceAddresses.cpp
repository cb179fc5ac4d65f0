/*
 * Holds the service addresses in one record that Load replaces as a whole and Set changes one at a
 * time, while Get reads them by name. Both writers accept an empty string or a web address, and
 * leave the record untouched when they refuse.
 */
#include "framework/core/ServiceAddresses.h"

#include <fstream>
#include <sstream>

#include "framework/core/WebAddress.h"
#include "platform/engine/ClassStatics.h"

namespace henstorm {

namespace {

ServiceAddressList addresses;

// Maps a service name to its field in the record; null for an unknown name, which Get turns into
// an empty string and Set into an error.
std::string* Slot(std::string_view name) {
    if (name == "ip") return &addresses.ip;
    if (name == "clock") return &addresses.clock;
    if (name == "connectivity") return &addresses.connectivity;
    return nullptr;
}

}  // namespace

HENSTORM_CLASS_STATICS(ServiceAddresses, [] {
    addresses = {};
    ServiceAddresses::configUrl.clear();
})

bool ServiceAddresses::Load(const std::string& path, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Reading goes into a copy, so a failed parse or a bad address leaves the addresses in force
    // as they were.
    ServiceAddressList read = addresses;
    std::string why;
    if (!ReadJsonRecord(text.str(), read, &why)) {
        error = path + ": " + why;
        return false;
    }
    // Each name is paired with a pointer into the copy, so the error can say which member is
    // wrong; the first bad one stops the load.
    for (const auto& [name, address] : {std::pair{"ip", &read.ip}, std::pair{"clock", &read.clock},
                                        std::pair{"connectivity", &read.connectivity}})
        if (!address->empty() && !WebAddress::IsWeb(*address)) {
            error = path + ": member '" + name + "': expected an empty or http(s) address";
            return false;
        }
    // Reached only after all three addresses have passed, so they change together.
    addresses = std::move(read);
    return true;
}

std::string ServiceAddresses::Get(std::string_view name) {
    const std::string* slot = Slot(name);
    return slot ? *slot : std::string();
}

bool ServiceAddresses::Set(std::string_view name, const std::string& url, std::string& error) {
    std::string* slot = Slot(name);
    if (!slot) {
        error = "unknown service '" + std::string(name) + "' (ip, clock or connectivity)";
        return false;
    }
    // An empty url skips the check and clears the slot.
    if (!url.empty() && !WebAddress::IsWeb(url)) {
        error = "service '" + std::string(name) + "' needs an http:// or https:// address";
        return false;
    }
    *slot = url;
    return true;
}

}  // namespace henstorm
