/*
 * Decodes a stored method call and carries it out. Decode splits the JSON object into a component
 * reference and a method name with its argument, and checks both against the registered component
 * type while the file is parsed. The applier then resolves the target for each instance, and
 * Invoke looks the method up by name through the registry when the call is made.
 */
#include "platform/scene/MethodCall.h"

#include <limits>

#include "platform/json/JsonPreview.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

bool MethodCall::Invoke() const {
    Component* component = target.Get();
    return component && ComponentRegistry::CallMethod(*component, method, arg);
}

namespace {

// The JSON argument as the method's argument kind; false (recorded) when it does not fit.
bool ReadArgument(const nlohmann::json* value, const ComponentType::Method& method, FieldContext& context,
                  MethodArg& out) {
    // Failures below are reported under ".arg", also when the key is absent.
    FieldContext::PathScope scope(context, ".arg");
    switch (method.argKind) {
        case MethodArgKind::None:
            // An explicit null counts as no argument.
            if (value && !value->is_null())
                return context.Fail("method " + method.name + " takes no argument"), false;
            out = std::monostate{};
            return true;
        case MethodArgKind::Int: {
            long long i = 0;
            if (!value) return context.Fail("method " + method.name + " needs an integer \"arg\""), false;
            if (!context.ReadInteger(*value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                     i))
                return false;
            // The limits passed to ReadInteger make this cast lossless.
            out = static_cast<int>(i);
            return true;
        }
        case MethodArgKind::Float: {
            double d = 0;
            if (!value) return context.Fail("method " + method.name + " needs a number \"arg\""), false;
            if (!context.ReadNumber(*value, d)) return false;
            out = static_cast<float>(d);
            return true;
        }
        case MethodArgKind::Bool:
            if (!value || !value->is_boolean())
                return context.Fail("method " + method.name + " needs true or false as \"arg\""), false;
            out = value->get<bool>();
            return true;
        case MethodArgKind::String:
            if (!value || !value->is_string())
                return context.Fail("method " + method.name + " needs a text \"arg\""), false;
            out = value->get<std::string>();
            return true;
    }
    // Reached only if argKind holds none of the enumerators above.
    return false;
}

}  // namespace

Applier<MethodCall> FieldCodec<MethodCall>::Decode(const nlohmann::json& value, FieldContext& context) {
    static constexpr const char* kShape =
        "{\"ref\": id, \"component\": type, \"method\": name, \"arg\": value}";
    // The contains tests must precede the indexing, because operator[] on a const object requires
    // the key to exist.
    if (!value.is_object() || !value.contains("ref") || !value.contains("method") ||
        !value["method"].is_string())
        return context.Expected(kShape, value);
    // Only the two reference keys are copied, so the reference reader is not handed "method" or
    // "arg". Other keys fail here, which catches a misspelt "args".
    nlohmann::json target = nlohmann::json::object();
    for (auto& [key, item] : value.items()) {
        if (key == "ref" || key == "component")
            target[key] = item;
        else if (key != "method" && key != "arg")
            return context.Fail("unexpected key " + JsonPreview::Quoted(key));
    }
    ComponentReference reference;
    // The predicate accepts any component type; the method lookup that follows decides whether the
    // type is suitable.
    if (!ComponentReference::Read(
            target, context, nullptr, [](const ComponentType&) { return true; }, reference))
        return nullptr;

    const std::string& name = value["method"].get_ref<const std::string&>();
    const ComponentType::Method* method = reference.type->FindMethod(name);
    if (!method)
        return context.Fail("no method " + JsonPreview::Quoted(name) + " on " + reference.type->name());
    MethodArg arg;
    // A missing key becomes a null pointer, which ReadArgument tells apart from a JSON null.
    if (!ReadArgument(value.contains("arg") ? &value["arg"] : nullptr, *method, context, arg)) return nullptr;
    // Name and argument are captured as copies, so the applier does not depend on the parsed JSON
    // staying alive.
    return [reference, name, arg](MethodCall& out, const ReferenceResolver& resolver) {
        out.target = reference.Resolve(resolver);
        out.method = name;
        out.arg = arg;
    };
}

}  // namespace henstorm
