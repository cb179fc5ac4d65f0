#pragma once

#include <any>
#include <map>
#include <memory>

#include "framework/core/ListenerAction.h"
#include "framework/core/SGroupListenter.h"
#include "framework/core/SOrrinListenType.h"
#include "framework/core/Singleton.h"

namespace henstorm {

/// The framework's publish-and-subscribe bus for purchase events, reached as
/// `SOrrinListenerManager::instance()`. In memory only. Main thread.
class SOrrinListenerManager : public Singleton<SOrrinListenerManager> {
public:
    /// Adds `action` to the group of `type` (made when missing); an equal action is kept once.
    void Register(SOrrinListenType type, const ListenerAction& action);
    /// Removes `action` from the group of `type`, if both exist.
    void Unregister(SOrrinListenType type, const ListenerAction& action);
    /// Removes `action` from every group.
    void UnregisterAll(const ListenerAction& action);
    /// Calls the handlers of `type` in order with `value`; nothing for a type without a group.
    void Broadcast(SOrrinListenType type, const std::any& value);
    /// Drops every group.
    void Clear();

    /// Shared, so a handler that clears the bus does not pull its group away mid-broadcast.
    std::map<SOrrinListenType, std::shared_ptr<SGroupListenter>> listeners;
};

}  // namespace henstorm
