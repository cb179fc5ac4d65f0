#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/scene/MethodArg.h"

namespace henstorm {

/// A stored call of a registered method on a component, with an optional argument: button click
/// listeners and animation events. Read from `{"ref": id, "component": T, "method": M, "arg": v}`.
struct MethodCall {
    ComponentRef<Component> target;
    std::string method;
    MethodArg arg;

    /// Calls the method now; false when the target is gone or has no such method (nothing happens then).
    bool Invoke() const;
};

}  // namespace henstorm
