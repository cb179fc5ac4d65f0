/*
 * Turns a JSON object into an animation event, or reports why it cannot. Decode checks the overall
 * shape, then walks the fields and hands the argument to ReadArg, which picks the stored type from
 * the JSON type. A null applier marks failure, and path scopes tell the messages which field was
 * at fault.
 */
#include "platform/anim/AnimationEventCodec.h"

#include <limits>

#include "platform/json/JsonPreview.h"

namespace henstorm {
namespace {

bool ReadArg(const nlohmann::json& value, FieldContext& context, MethodArg& out) {
    FieldContext::PathScope scope(context, ".arg");
    if (value.is_null()) {
        out = std::monostate{};
    } else if (value.is_boolean()) {
        // Integers must be tested before numbers in general, because is_number also accepts them
        // and would turn them into floats. One beyond the int range, such as 3000000000, is
        // refused.
        out = value.get<bool>();
    } else if (value.is_number_integer()) {
        long long i = 0;
        if (!context.ReadInteger(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), i))
            return false;
        out = static_cast<int>(i);
    } else if (value.is_number()) {
        out = value.get<float>();
    } else if (value.is_string()) {
        out = value.get<std::string>();
    } else {
        return context.Expected("a number, a bool or a text", value), false;
    }
    return true;
}

}  // namespace

Applier<AnimationEvent> FieldCodec<AnimationEvent>::Decode(const nlohmann::json& value,
                                                           FieldContext& context) {
    // Checking that the method is text here lets the loop below read it as a string without a
    // further test.
    if (!value.is_object() || !value.contains("method") || !value["method"].is_string())
        return context.Expected("{\"time\": seconds, \"method\": name, \"arg\": value}", value);
    AnimationEvent event;
    for (auto& [name, item] : value.items()) {
        if (name == "time") {
            FieldContext::PathScope scope(context, ".time");
            double time = 0;
            if (!context.ReadNumber(item, time)) return nullptr;
            event.time = static_cast<float>(time);
        } else if (name == "method") {
            event.method = item.get<std::string>();
            FieldContext::PathScope scope(context, ".method");
            context.RequireMethod(event.method);
        } else if (name == "arg") {
            if (!ReadArg(item, context, event.arg)) return nullptr;
        } else {
            // Refusing unknown names exposes a misspelt "time", which would otherwise leave the
            // event at 0.
            return context.Fail("unknown field " + JsonPreview::Quoted(name) + " in an animation event");
        }
    }
    return AssignValue(std::move(event));
}

}  // namespace henstorm
