/*
 * Turns JSON field values into appliers in two phases. Decode checks the parsed value once and
 * returns a closure, which later writes the result into an instance. The compiler picks the codec
 * from the C++ type of the field, and records, lists and optionals decode their parts through
 * further codecs, so nested data becomes a tree of closures. An empty applier means failure: the
 * enclosing codec passes it upwards while the FieldContext keeps the message and path. Component
 * references stay unresolved until the applier is handed a ReferenceResolver.
 */
#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/json/JsonPreview.h"
#include "platform/scene/ComponentReference.h"
#include "platform/scene/ComponentType.h"
#include "platform/scene/EnumNames.h"
#include "platform/scene/FieldContext.h"
#include "platform/scene/MethodCall.h"
#include "platform/scene/RecordType.h"

namespace henstorm {

class GameObject;
class Prefab;
struct Sprite;
struct AudioClip;
struct TextAsset;

/// Reads a field of type X from its JSON value: `Decode` checks the value once, when the file is parsed,
/// and returns an applier that writes it into each instance. The primary template reads plain records
/// declared with `HENSTORM_REGISTER_RECORD`; the specialisations below cover every other field kind.
template <class X>
struct FieldCodec {
    // Stops a type that matches no specialisation, such as int*, with a readable message instead
    // of errors from deep inside RecordType.
    static_assert(std::is_class_v<X> && std::is_default_constructible_v<X>,
                  "no field kind for this type: declare it as a record or use a supported type");

    static Applier<X> Decode(const nlohmann::json& value, FieldContext& context) {
        const RecordType<X>& record = RecordType<X>::Instance();
        if (!record.declared()) return context.Fail("this record type has no declared fields");
        if (!value.is_object())
            return context.Expected("an object with the fields of " + record.name(), value);
        std::vector<Applier<X>> fields;
        // Only keys present in the JSON yield an applier, so a field the file leaves out keeps
        // whatever the destination already holds.
        for (auto& [key, item] : value.items()) {
            auto* field = record.fields().Find(key);
            if (!field)
                return context.Fail("unknown field " + JsonPreview::Quoted(key) + " in " + record.name());
            // Fail copies the path at the moment it is called, so the step must be added before
            // the field decodes. The scope removes it again after each key, also on the early
            // return.
            FieldContext::PathScope scope(context, "." + key);
            Applier<X> apply = field->Decode(item, context);
            if (!apply) return nullptr;
            fields.push_back(std::move(apply));
        }
        return [fields = std::move(fields)](X& out, const ReferenceResolver& resolver) {
            for (auto& apply : fields) apply(out, resolver);
        };
    }
};

/// A field whose value needs no reference: the decoded value is copied in.
template <class X>
Applier<X> AssignValue(X value) {
    // Copied on each call rather than moved out, because the same applier may run for many
    // instances.
    return [value = std::move(value)](X& out, const ReferenceResolver&) { out = value; };
}

// The limits of X are checked before the closing cast, so a narrow type does not wrap: for
// std::uint8_t, 300 is refused instead of becoming 44.
template <class X>
requires(std::is_integral_v<X> && !std::is_same_v<X, bool>) struct FieldCodec<X> {
    static Applier<X> Decode(const nlohmann::json& value, FieldContext& context) {
        long long read = 0;
        if (!context.ReadInteger(value, static_cast<long long>(std::numeric_limits<X>::min()),
                                 static_cast<long long>(std::numeric_limits<X>::max()), read))
            return nullptr;
        return AssignValue(static_cast<X>(read));
    }
};

template <class X>
requires std::is_floating_point_v<X>
struct FieldCodec<X> {
    static Applier<X> Decode(const nlohmann::json& value, FieldContext& context) {
        double read = 0;
        if (!context.ReadNumber(value, read)) return nullptr;
        // A float field rounds here: 0.1 is read as a double and stored as the nearest float.
        // Whole numbers such as 2 are accepted as well.
        return AssignValue(static_cast<X>(read));
    }
};

/// Enums: a declared name, or the underlying number.
template <class X>
requires std::is_enum_v<X>
struct FieldCodec<X> {
    static Applier<X> Decode(const nlohmann::json& value, FieldContext& context) {
        if (value.is_string()) {
            const auto* entry = EnumNames<X>::Find(value.template get_ref<const std::string&>());
            if (!entry) {
                std::string names = EnumNames<X>::List();
                return context.Fail(
                    "unknown value " + JsonPreview::Of(value) +
                    (names.empty() ? " (this enum has no names; use a number)" : " (one of: " + names + ")"));
            }
            return AssignValue(entry->value);
        }
        using Underlying = std::underlying_type_t<X>;
        long long read = 0;
        // Tested ahead of ReadInteger so that the message can offer a name when the enum has
        // declared any.
        if (!value.is_number())
            return context.Expected(EnumNames<X>::List().empty() ? "a number" : "a name or a number", value);
        if (!context.ReadInteger(value, static_cast<long long>(std::numeric_limits<Underlying>::min()),
                                 static_cast<long long>(std::numeric_limits<Underlying>::max()), read))
            return nullptr;
        // A number has to fit the underlying type but is not compared with the declared names, so
        // an enum over std::uint8_t accepts 200 even if no enumerator has that value.
        return AssignValue(static_cast<X>(read));
    }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static_assert(!std::is_same_v<X, bool>, "std::vector<bool> fields are not supported");

    static Applier<std::vector<X>> Decode(const nlohmann::json& value, FieldContext& context) {
        if (!value.is_array()) return context.Expected("a list", value);
        std::vector<Applier<X>> items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            FieldContext::PathScope scope(context, "[" + std::to_string(i) + "]");
            Applier<X> apply = FieldCodec<X>::Decode(value[i], context);
            if (!apply) return nullptr;
            items.push_back(std::move(apply));
        }
        return [items = std::move(items)](std::vector<X>& out, const ReferenceResolver& resolver) {
            // The old content is dropped and the elements start from X{}: a list of two replaces
            // five existing items, and a record in it shows defaults for the fields its JSON
            // omits. The sizes now match, which keeps out[i] valid below.
            out.assign(items.size(), X{});
            for (std::size_t i = 0; i < items.size(); ++i) items[i](out[i], resolver);
        };
    }
};

/// An optional value: `null` for none, else X read over X's defaults (or over the value already there).
template <class X>
struct FieldCodec<std::optional<X>> {
    static Applier<std::optional<X>> Decode(const nlohmann::json& value, FieldContext& context) {
        // Null is caught before the codec of X sees it, and its applier clears a value that was
        // set earlier.
        if (value.is_null()) return AssignValue(std::optional<X>{});
        Applier<X> apply = FieldCodec<X>::Decode(value, context);
        if (!apply) return nullptr;
        return [apply = std::move(apply)](std::optional<X>& out, const ReferenceResolver& resolver) {
            // An existing value is kept as the base, so a record given as {"a": 1} changes only
            // that field; defaults are created just for an empty optional.
            if (!out) out.emplace();
            apply(*out, resolver);
        };
    }
};

/// Reads a component reference for a field holding X (as ComponentRef<X> or X*).
template <class X>
struct ComponentFieldCodec {
    template <class Field>
    static Applier<Field> Decode(const nlohmann::json& value, FieldContext& context) {
        ComponentReference reference;
        if (!ComponentReference::Read(
                value, context, FieldContext::ComponentTypeOf(typeid(X)),
                [](const ComponentType& type) { return type.DerivesFrom<X>(); }, reference))
            return nullptr;
        return [reference](Field& out, const ReferenceResolver& resolver) {
            // The cast narrows the resolved component to X; a null pointer, or a component that is
            // not an X, stores null.
            out = dynamic_cast<X*>(reference.Resolve(resolver));
        };
    }
};

template <class X>
struct FieldCodec<ComponentRef<X>> {
    static Applier<ComponentRef<X>> Decode(const nlohmann::json& value, FieldContext& context) {
        return ComponentFieldCodec<X>::template Decode<ComponentRef<X>>(value, context);
    }
};

// The constraint keeps pointers such as const Sprite* away from component lookup; they have their
// own codecs below.
template <class X>
requires std::is_base_of_v<Component, X>
struct FieldCodec<X*> {
    static Applier<X*> Decode(const nlohmann::json& value, FieldContext& context) {
        return ComponentFieldCodec<X>::template Decode<X*>(value, context);
    }
};

// Kinds that need no template: defined in FieldCodec.cpp.
#define HENSTORM_FIELD_CODEC(Type)                                                       \
    template <>                                                                          \
    struct FieldCodec<Type> {                                                            \
        static Applier<Type> Decode(const nlohmann::json& value, FieldContext& context); \
    }
// These declarations must be visible before a field of such a type is decoded, or the compiler
// would instantiate the primary template for it instead.
HENSTORM_FIELD_CODEC(bool);
HENSTORM_FIELD_CODEC(std::string);
HENSTORM_FIELD_CODEC(Vector2);
HENSTORM_FIELD_CODEC(Vector3);
HENSTORM_FIELD_CODEC(Color);
HENSTORM_FIELD_CODEC(ObjectRef);
HENSTORM_FIELD_CODEC(GameObject*);
HENSTORM_FIELD_CODEC(const Prefab*);
HENSTORM_FIELD_CODEC(const Sprite*);
HENSTORM_FIELD_CODEC(const AudioClip*);
HENSTORM_FIELD_CODEC(const TextAsset*);
HENSTORM_FIELD_CODEC(MethodCall);
#undef HENSTORM_FIELD_CODEC

}  // namespace henstorm
