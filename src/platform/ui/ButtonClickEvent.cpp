/*
 * Runs a click's scene-bound calls, then its code listeners, whose subscriptions last as long as
 * their entries in `tokens_`.
 */
#include "platform/ui/ButtonClickEvent.h"

#include <algorithm>

#include "platform/engine/Log.h"

namespace henstorm {

ButtonClickEvent::ListenerId ButtonClickEvent::AddListener(std::function<void()> listener) {
    // Incrementing first makes the first id 1, which keeps 0 free.
    const ListenerId id = ++nextId_;
    tokens_.emplace_back(id, listeners_.Subscribe(std::move(listener)));
    return id;
}

void ButtonClickEvent::RemoveListener(ListenerId id) {
    // Dropping the token is what unsubscribes the listener.
    std::erase_if(tokens_, [id](const auto& entry) { return entry.first == id; });
}

void ButtonClickEvent::RemoveAllListeners() { tokens_.clear(); }

void ButtonClickEvent::Invoke() {
    for (std::size_t i = 0; i < calls.size(); ++i)  // indexed: a call may change the list
        if (!calls[i].Invoke()) Log::Warning("onClick: '" + calls[i].method + "' has no live target");
    listeners_.Raise();
}

}  // namespace henstorm
