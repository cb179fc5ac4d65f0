#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// Where the player is, from the IP lookup, and the device it plays on; also a JSON object whose members
/// are these fields.
struct VoskIpComponent {
    std::string country = "None";
    std::string countryCode;
    std::string city;
    /// Numbers in the answer, kept as their text.
    std::string lat;
    std::string lon;
    /// Filled after a successful answer.
    std::string deviceUniqueIdentifier;
    std::string deviceModel;

    static constexpr std::size_t kMaxFieldLength = 256;

    /// Reads an IP service's answer, which comes from the network, into a fresh record: strings (or, for
    /// `lat` and `lon`, numbers) of at most `kMaxFieldLength` characters; other members are ignored. False
    /// with one line naming the member otherwise; `out` is then unchanged.
    static bool Parse(std::string_view text, VoskIpComponent& out, std::string& error);
};
HENSTORM_JSON_RECORD(VoskIpComponent, country, countryCode, city, lat, lon, deviceUniqueIdentifier,
                     deviceModel)

}  // namespace henstorm
