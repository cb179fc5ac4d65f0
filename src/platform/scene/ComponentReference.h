#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/scene/FieldContext.h"

namespace henstorm {

class ComponentType;

/// `{"ref": id, "component": T}` (T may be left out when the field's type is itself registered), or null.
class ComponentReference {
public:
    int object = -1;
    const ComponentType* type = nullptr;

    /// Reads the reference; `fieldType` is the registered type of the field's C++ type (nullptr if
    /// none), used when "component" is left out; `derives` tells whether a named type fits the field.
    /// false when it does not read (the failure is recorded in `context`).
    static bool Read(const nlohmann::json& value, FieldContext& context, const ComponentType* fieldType,
                     bool (*derives)(const ComponentType&), ComponentReference& out);

    /// The component of this reference on the built objects, or nullptr.
    Component* Resolve(const ReferenceResolver& resolver) const;
};

}  // namespace henstorm
