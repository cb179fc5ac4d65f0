#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>

namespace henstorm {

/// Strict readers of the members of the cross-promotion texts, which come from the network. A member of
/// the wrong type throws `JsonValue::Error` (the caller refuses what holds it); a value outside its
/// limits is skipped with a warning that names `where` and the member, and the field keeps what it had.
/// An absent member is left alone.
class WebViewFields {
public:
    /// A label or an id: at most `maxBytes` bytes.
    static void Text(const nlohmann::json& object, const char* name, std::string& out, std::size_t maxBytes,
                     const std::string& where);
    /// An http or https address (see `WebAddress::IsWeb`).
    static void Address(const nlohmann::json& object, const char* name, std::string& out,
                        const std::string& where);
    /// A whole number in [min, max]; one outside is clamped, with the warning.
    static void Whole(const nlohmann::json& object, const char* name, int& out, int min, int max,
                      const std::string& where);
    static void Flag(const nlohmann::json& object, const char* name, bool& out);
};

}  // namespace henstorm
