/*
 * Checks connectivity once at start and answers questions about the local date and time. The check
 * reports through a callback, which records the result in `online_`; the clock readings do not
 * depend on it.
 */
#include "meta/TimeManager.h"

#include <memory>

#include "framework/core/ServiceAddresses.h"
#include "framework/core/utils/WebFetch.h"
#include "meta/TimeOfDay.h"
#include "platform/net/WebRequest.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void TimeManager::Awake() {
    // A copy that fails to claim the slot leaves before it sends a request of its own.
    if (!sharedInstance.ClaimLongLived(*this)) return;
    StartRoutine(checkInternetConnection([this](bool connected) {
        online_ = connected ? 1 : 0;
        if (connected) StartRoutine(getTime());
    }));
}

int TimeManager::getCurrentDateNow() const { return TimeOfDay::DayNumberNow(); }

std::string TimeManager::getCurrentTimeNow() const { return TimeOfDay::Text(TimeOfDay::SecondsNow()); }

Routine TimeManager::getTime() { co_await NextFrame{}; }

Routine TimeManager::checkInternetConnection(std::function<void(bool)> callback) {
    const std::string address = ServiceAddresses::Get("connectivity");
    if (address.empty()) {
        callback(false);
        co_return;
    }
    std::shared_ptr<WebRequest> request = WebRequest::Get(address, WebFetch::Options());
    // The coroutine holds `request` across the wait, so the reference captured by the condition
    // stays valid until the request is done.
    co_await WaitUntil([&request] { return request->isDone(); });
    callback(request->error().empty());
}

HENSTORM_REGISTER_COMPONENT(TimeManager, [](ComponentDeclaration<TimeManager>&) {});

}  // namespace henstorm
