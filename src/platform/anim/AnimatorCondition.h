#pragma once

#include <string>

namespace henstorm {

/// Holds when the parameter's value equals `value` (a trigger's value is whether it is set).
struct AnimatorCondition {
    std::string parameter;
    bool value = true;
    /// Index of `parameter` in the controller, set when it links.
    int parameterIndex = -1;
};

}  // namespace henstorm
