/*
 * Handles a component reference in two steps. Read checks the JSON while a file is decoded and
 * keeps only an object index and a component type; Resolve turns these into a component pointer
 * once the objects are built. Failures are recorded in the context, and `out` may then be half
 * filled, so callers must go by the returned bool.
 */
#include "platform/scene/ComponentReference.h"

#include <nlohmann/json.hpp>

#include "platform/json/JsonPreview.h"
#include "platform/scene/ComponentType.h"

namespace henstorm {

bool ComponentReference::Read(const nlohmann::json& value, FieldContext& context,
                              const ComponentType* fieldType, bool (*derives)(const ComponentType&),
                              ComponentReference& out) {
    // A null value keeps this state, index -1 and no type, which Resolve answers with nullptr.
    out = {};
    if (value.is_null()) return true;
    // `contains` must come before `value["ref"]`: on a const json, operator[] may not be used with
    // a missing key.
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
        return context.Expected("{\"ref\": id, \"component\": type} or null", value), false;
    for (auto& [key, item] : value.items())
        if (key != "ref" && key != "component")
            return context.Fail("unexpected key " + JsonPreview::Quoted(key)), false;

    const std::string& id = value["ref"].get_ref<const std::string&>();
    out.object = context.ObjectIndex(id);
    if (out.object < 0) return context.Fail("no object with id " + JsonPreview::Quoted(id)), false;

    if (value.contains("component")) {
        const nlohmann::json& name = value["component"];
        if (!name.is_string()) return context.Expected("a component type name", name), false;
        out.type = FieldContext::ComponentTypeNamed(name.get_ref<const std::string&>());
        if (!out.type) return context.Fail("unknown component type " + JsonPreview::Of(name)), false;
    } else if (!(out.type = fieldType)) {
        return context.Fail("the reference needs \"component\""), false;
    }
    if (!derives(*out.type))
        return context.Fail("component type " + out.type->name() + " does not fit this field" +
                            (fieldType ? " (a " + fieldType->name() + ")" : std::string())),
               false;
    // Reached only after the id, the type and the fit have passed, so a refused reference adds no
    // requirement.
    context.RequireComponent(out.object, *out.type);
    return true;
}

Component* ComponentReference::Resolve(const ReferenceResolver& resolver) const {
    GameObject* object = resolver.ObjectAt(this->object);
    return object && type ? type->FindOn(*object) : nullptr;
}

}  // namespace henstorm
