#pragma once

#include <string>
#include <vector>

#include "platform/scene/ObjectDescription.h"

namespace henstorm {

/// A scene or template file after parsing and checking: everything needed to build it again and again
/// without touching JSON. References between objects are indices into `objects`.
struct SceneDescription {
    /// The file it was read from, for messages.
    std::string file;
    std::vector<ObjectDescription> objects;
    /// For a template file: the index of its one root object.
    int root = -1;
};

}  // namespace henstorm
