#pragma once

#include <any>
#include <vector>

#include "framework/core/ListenerAction.h"

namespace henstorm {

/// The handlers of one bus event, in registration order.
class SGroupListenter {
public:
    /// Appends `action` unless an equal one is already there.
    void Attach(const ListenerAction& action);
    /// Removes the first equal action, if any.
    void Detach(const ListenerAction& action);
    /// Calls every handler in order; the count is read again before each call, so a handler may attach
    /// or detach others.
    void Broadcast(const std::any& value);

    std::vector<ListenerAction> actions;
};

}  // namespace henstorm
