/*
 * Keeps a list of handlers free of equal entries and calls them by position, so that the list may
 * change during a broadcast.
 */
#include "framework/core/SGroupListenter.h"

#include <algorithm>

namespace henstorm {

void SGroupListenter::Attach(const ListenerAction& action) {
    if (std::find(actions.begin(), actions.end(), action) == actions.end()) actions.push_back(action);
}

void SGroupListenter::Detach(const ListenerAction& action) {
    if (auto it = std::find(actions.begin(), actions.end(), action); it != actions.end()) actions.erase(it);
}

void SGroupListenter::Broadcast(const std::any& value) {
    // An index stays usable when push_back reallocates the list, where an iterator would not; a
    // handler appended during the broadcast is called in the same pass.
    for (std::size_t i = 0; i < actions.size(); ++i) {
        ListenerAction action = actions[i];  // a copy: the handler may change the list
        action(value);
    }
}

}  // namespace henstorm
