#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/scene/MethodCall.h"

namespace henstorm {

/// A button's click event: code listeners, which stay until removed (no token to keep), and the
/// calls bound in scene data. Listeners may be added or removed while the event runs.
class ButtonClickEvent {
public:
    /// Names a code listener for `RemoveListener`; never 0.
    using ListenerId = std::uint64_t;

    /// Adds a code listener; the id removes it again.
    ListenerId AddListener(std::function<void()> listener);
    /// Removes the listener with this id; an unknown id is ignored.
    void RemoveListener(ListenerId id);
    /// Removes every code listener; the scene-bound calls stay.
    void RemoveAllListeners();
    /// Number of code listeners.
    std::size_t listenerCount() const { return listeners_.listenerCount(); }

    /// Calls bound in scene data (`"onClick": [{"ref": id, "component": T, "method": M, "arg": v}]`).
    std::vector<MethodCall> calls;

    /// Runs the scene-bound calls, then the code listeners.
    void Invoke();

private:
    Event<> listeners_;
    std::vector<std::pair<ListenerId, EventToken>> tokens_;
    ListenerId nextId_ = 0;
};

}  // namespace henstorm
