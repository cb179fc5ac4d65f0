#include "platform/json/JsonRecord.h"

namespace henstorm {

bool ParseJson(std::string_view text, nlohmann::json& out, std::string* error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::parse_error& failure) {
        // Drops nlohmann's "[json.exception.parse_error.101] " tag; the rest says where and what.
        std::string_view detail = failure.what();
        if (const auto tagEnd = detail.find("] ");
            detail.starts_with("[json.exception") && tagEnd != detail.npos) {
            detail.remove_prefix(tagEnd + 2);
        }
        if (error != nullptr) *error = "not valid JSON: " + std::string(detail);
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = std::string("not valid JSON: ") + failure.what();
    }
    return false;
}

std::string WriteJson(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace henstorm
