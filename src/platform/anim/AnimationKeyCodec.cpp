/*
 * Decodes one keyframe from JSON. Decode requires an object with a value and reads its fields,
 * while ReadKeyValue brings a bool, a number or a list into the key's fixed array and records how
 * many values were given. A failure in either yields a null applier.
 */
#include "platform/anim/AnimationKeyCodec.h"

#include "platform/json/JsonPreview.h"

namespace henstorm {
namespace {

bool ReadKeyValue(const nlohmann::json& value, FieldContext& context, AnimationKey& key) {
    FieldContext::PathScope scope(context, ".value");
    if (value.is_boolean()) {
        key.value[0] = value.get<bool>() ? 1.0f : 0.0f;
        key.count = 1;
        return true;
    }
    if (value.is_number()) {
        key.value[0] = value.get<float>();
        key.count = 1;
        return true;
    }
    static constexpr const char* kShape = "a number, a bool or a list of 1 to 4 numbers";
    // The size check also protects the loop below, which writes into an array of four.
    if (!value.is_array() || value.empty() || value.size() > key.value.size())
        return context.Expected(kShape, value), false;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return context.Expected(kShape, value), false;
        key.value[i] = value[i].get<float>();
    }
    // A list of [1, 2, 3] gives a count of 3; the fourth value stays 0, and the count shows that
    // it was not given.
    key.count = static_cast<std::uint8_t>(value.size());
    return true;
}

}  // namespace

Applier<AnimationKey> FieldCodec<AnimationKey>::Decode(const nlohmann::json& value, FieldContext& context) {
    // The value is required, but a key without a time sits at 0.
    if (!value.is_object() || !value.contains("value"))
        return context.Expected("{\"time\": seconds, \"value\": value}", value);
    AnimationKey key;
    for (auto& [name, item] : value.items()) {
        if (name == "time") {
            FieldContext::PathScope scope(context, ".time");
            double time = 0;
            if (!context.ReadNumber(item, time)) return nullptr;
            key.time = static_cast<float>(time);
        } else if (name == "value") {
            if (!ReadKeyValue(item, context, key)) return nullptr;
        } else {
            return context.Fail("unknown field " + JsonPreview::Quoted(name) + " in an animation key");
        }
    }
    return AssignValue(key);
}

}  // namespace henstorm
