/*
 * Routes each event type to its own handler group, which is created on the first registration and
 * stays in the map when its last handler is removed. Order and uniqueness of handlers are left to
 * the group.
 */
#include "framework/core/SOrrinListenerManager.h"

namespace henstorm {

void SOrrinListenerManager::Register(SOrrinListenType type, const ListenerAction& action) {
    // operator[] inserts a null pointer for a new type, so it must be filled at once: the other
    // methods use the groups without a null check.
    auto& group = listeners[type];
    if (!group) group = std::make_shared<SGroupListenter>();
    group->Attach(action);
}

void SOrrinListenerManager::Unregister(SOrrinListenType type, const ListenerAction& action) {
    if (auto it = listeners.find(type); it != listeners.end()) it->second->Detach(action);
}

void SOrrinListenerManager::UnregisterAll(const ListenerAction& action) {
    for (auto& [type, group] : listeners) group->Detach(action);
}

void SOrrinListenerManager::Broadcast(SOrrinListenType type, const std::any& value) {
    auto it = listeners.find(type);
    if (it == listeners.end()) return;
    std::shared_ptr<SGroupListenter> group = it->second;
    group->Broadcast(value);
}

void SOrrinListenerManager::Clear() { listeners.clear(); }

}  // namespace henstorm
