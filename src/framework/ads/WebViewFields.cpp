/*
 * Reads single members of a JSON object into fields and applies the limits for downloaded text.
 * Each reader takes the member into a local value, checks it and only then writes the field,
 * except `Flag`, which has no limit to check. A wrong type leaves by exception for the caller to
 * handle, while a value outside its limits ends in a warning.
 */
#include "framework/ads/WebViewFields.h"

#include <algorithm>
#include <cmath>

#include "framework/core/WebAddress.h"
#include "platform/engine/Log.h"
#include "platform/json/JsonPreview.h"
#include "platform/json/JsonValue.h"

namespace henstorm {
namespace {

void Skip(const std::string& where, const char* name, const std::string& why) {
    Log::Warning(where + ": " + name + ": " + why + "; skipped");
}

}  // namespace

void WebViewFields::Text(const nlohmann::json& object, const char* name, std::string& out,
                         std::size_t maxBytes, const std::string& where) {
    // Without this test an absent member would leave `value` empty, and the empty text would
    // overwrite the field.
    if (!object.contains(name)) return;
    std::string value;
    JsonValue::ReadMember(object, name, value);
    if (value.size() > maxBytes)
        return Skip(where, name, "longer than " + std::to_string(maxBytes) + " bytes");
    out = std::move(value);
}

void WebViewFields::Address(const nlohmann::json& object, const char* name, std::string& out,
                            const std::string& where) {
    if (!object.contains(name)) return;
    std::string value;
    JsonValue::ReadMember(object, name, value);
    // An empty text is accepted, so a configuration can clear an address that was set earlier.
    if (!value.empty() && !WebAddress::IsWeb(value)) return Skip(where, name, "not an http or https address");
    out = std::move(value);
}

void WebViewFields::Whole(const nlohmann::json& object, const char* name, int& out, int min, int max,
                          const std::string& where) {
    if (!object.contains(name)) return;
    double number = 0;
    JsonValue::ReadMember(object, name, number);
    // Read as a double so that a fraction can be told from a whole number: 10.0 passes, 2.5 throws
    // as a wrong type would.
    if (std::trunc(number) != number) {
        JsonValue::Error error("expected a whole number, got " + JsonPreview::Of(object[name]));
        error.AddMember(name);
        throw error;
    }
    // Clamped before the conversion, because converting a double beyond the range of int is
    // undefined. With limits 0 and 1,000,000, a value of 1e12 becomes 1,000,000.
    const double clamped = std::clamp(number, static_cast<double>(min), static_cast<double>(max));
    if (clamped != number)
        Log::Warning(where + ": " + name + ": " + JsonPreview::Of(object[name]) + " clamped to " +
                     std::to_string(static_cast<int>(clamped)));
    out = static_cast<int>(clamped);
}

void WebViewFields::Flag(const nlohmann::json& object, const char* name, bool& out) {
    JsonValue::ReadMember(object, name, out);
}

}  // namespace henstorm
