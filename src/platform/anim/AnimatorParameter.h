#pragma once

#include <string>

namespace henstorm {

/// A named input of an animator controller that transitions test.
struct AnimatorParameter {
    /// A bool keeps its value; a trigger stays set until a transition uses it or it is reset.
    enum class Type { Bool, Trigger };

    std::string name;
    Type type = Type::Trigger;
    /// Starting value of a bool.
    bool defaultBool = false;
};

}  // namespace henstorm
