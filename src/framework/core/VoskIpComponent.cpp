/*
 * Turns the text of an IP lookup answer into a record by walking one table of member names and
 * field pointers, so each field passes the same type and length checks.
 */
#include "framework/core/VoskIpComponent.h"

#include "framework/core/RemoteText.h"

namespace henstorm {

bool VoskIpComponent::Parse(std::string_view text, VoskIpComponent& out, std::string& error) {
    nlohmann::json answer;
    if (!RemoteText::Parse(text, answer, error)) return false;
    if (!answer.is_object()) {
        error = "expected a JSON object";
        return false;
    }
    // Filled apart from `out`, so a refusal halfway through the table leaves the caller's record
    // as it was.
    VoskIpComponent read;
    const std::pair<const char*, std::string VoskIpComponent::*> fields[] = {
        {"country", &VoskIpComponent::country},
        {"countryCode", &VoskIpComponent::countryCode},
        {"city", &VoskIpComponent::city},
        {"lat", &VoskIpComponent::lat},
        {"lon", &VoskIpComponent::lon},
        {"deviceUniqueIdentifier", &VoskIpComponent::deviceUniqueIdentifier},
        {"deviceModel", &VoskIpComponent::deviceModel}};
    for (const auto& [name, field] : fields) {
        auto member = answer.find(name);
        // A missing member keeps its default, so `country` stays "None".
        if (member == answer.end()) continue;
        const bool coordinate = field == &VoskIpComponent::lat || field == &VoskIpComponent::lon;
        std::string value;
        // A number is accepted for the coordinates only and kept as its JSON text, so 48.5 becomes
        // "48.5"; null is refused for every field.
        if (member->is_string())
            value = member->get<std::string>();
        else if (coordinate && member->is_number())
            value = member->dump();
        else {
            error = "member '" + std::string(name) + "': expected " +
                    (coordinate ? "a number or a string" : "a string");
            return false;
        }
        if (value.size() > kMaxFieldLength) {
            error = "member '" + std::string(name) + "': longer than " + std::to_string(kMaxFieldLength) +
                    " characters";
            return false;
        }
        read.*field = std::move(value);
    }
    out = std::move(read);
    return true;
}

}  // namespace henstorm
