#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/scene/FieldContext.h"

namespace henstorm {

class ComponentType;

/// One component of a parsed object: its type and its decoded field values, applied in file order.
struct ComponentDescription {
    const ComponentType* type = nullptr;
    std::vector<Applier<Component>> fields;
    /// Set for behaviours whose file entry says "enabled".
    std::optional<bool> enabled;
};

}  // namespace henstorm
