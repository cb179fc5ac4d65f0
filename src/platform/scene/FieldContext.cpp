/*
 * Keeps the first failure of a decode and offers the number checks that decoders share. Fail and
 * Expected return nullptr, so a decoder can return them directly as an empty applier, while the
 * two readers return a bool and deliver through an out parameter. Callers should use that
 * parameter only after true, since a failed read may have written to it.
 */
#include "platform/scene/FieldContext.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/json/JsonPreview.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

const ComponentType* FieldContext::ComponentTypeNamed(std::string_view name) {
    return ComponentRegistry::Find(name);
}

const ComponentType* FieldContext::ComponentTypeOf(std::type_index type) {
    return ComponentRegistry::Find(type);
}

std::nullptr_t FieldContext::Fail(std::string message) {
    // The path is copied along with the message because the open scopes trim path_ as the decoders
    // return.
    if (failure_.empty()) {
        failure_ = std::move(message);
        failurePath_ = path_;
    }
    return nullptr;
}

std::nullptr_t FieldContext::Expected(std::string_view what, const nlohmann::json& got) {
    return Fail("expected " + std::string(what) + ", got " + JsonPreview::Of(got));
}

bool FieldContext::ReadInteger(const nlohmann::json& value, long long min, long long max, long long& out) {
    bool inRange = false;
    // Must come first: nlohmann also reports unsigned values as integers, and one above the long
    // long range would wrap in that branch.
    if (value.is_number_unsigned()) {
        auto u = value.get<unsigned long long>();
        inRange = max >= 0 && u <= static_cast<unsigned long long>(max);
        out = inRange ? static_cast<long long>(u) : 0;
    } else if (value.is_number_integer()) {
        out = value.get<long long>();
        inRange = out >= min && out <= max;
    } else if (value.is_number_float()) {
        double d = value.get<double>();
        // 3.0 passes and 3.5 fails. The comma discards the returned nullptr and yields false.
        if (d != std::floor(d)) return Expected("an integer", value), false;
        inRange = d >= static_cast<double>(min) && d <= static_cast<double>(max);
        out = inRange ? static_cast<long long>(d) : 0;
    } else {
        return Expected("an integer", value), false;
    }
    if (!inRange)
        return Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max) +
                    ", got " + JsonPreview::Of(value)),
               false;
    return true;
}

bool FieldContext::ReadNumber(const nlohmann::json& value, double& out) {
    if (!value.is_number()) return Expected("a number", value), false;
    out = value.get<double>();
    return true;
}

}  // namespace henstorm
