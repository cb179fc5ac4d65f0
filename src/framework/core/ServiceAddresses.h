#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The outside services the framework may call, by name: "ip" (the IP lookup), "clock" (the world
/// clock) and "connectivity" (the reachability check). Their addresses are settings
/// (assets/config/services.json), each replaceable with `--service NAME=URL`. An empty address means the
/// service is not asked at all; on the desktop they start empty, so nothing goes to a third party that
/// the player did not ask for.
struct ServiceAddressList {
    std::string ip;
    std::string clock;
    std::string connectivity;
};
HENSTORM_JSON_RECORD(ServiceAddressList, ip, clock, connectivity)

/// The addresses in force, and the core's configuration address when the command line sets one.
/// Class-level; reset between tests. Main thread.
class ServiceAddresses {
public:
    /// Reads the settings file; false with "FILE: why" when it does not read (the addresses stay as they
    /// are).
    static bool Load(const std::string& path, std::string& error);
    /// The address of service `name`; empty when unset or unknown.
    static std::string Get(std::string_view name);
    /// Points service `name` at `url` (empty, or http/https); false with `error` for an unknown name or a
    /// bad address.
    static bool Set(std::string_view name, const std::string& url, std::string& error);

    /// Replaces the start-up scene's configuration address when not empty (`--config-url`).
    static inline std::string configUrl;
};

}  // namespace henstorm
