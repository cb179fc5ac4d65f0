#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/scene/ComponentDescription.h"

namespace henstorm {

class Prefab;

/// One object of a parsed file. Unset name, tag, layer and scale keep what the template (or the engine)
/// gives.
struct ObjectDescription {
    std::string id;
    std::optional<std::string> name;
    std::optional<std::string> tag;
    std::optional<int> layer;
    bool active = true;
    /// Index of the parent object in the same file, -1 for a root.
    int parent = -1;
    Vector3 position;
    float rotationZ = 0;
    std::optional<Vector3> scale;
    /// The template this object is an instance of, or nullptr.
    const Prefab* prefab = nullptr;
    /// Components added to the object (to the instance root for a template instance).
    std::vector<ComponentDescription> components;
    /// Field values written into the instance root's existing components.
    std::vector<ComponentDescription> overrides;
};

}  // namespace henstorm
