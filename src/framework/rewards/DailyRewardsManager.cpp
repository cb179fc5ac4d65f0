/*
 * Runs the clock fetch in cycles and reports each one through a static event. The manager listens
 * to its own event: an error report starts a timed wait, and the wait starts the next cycle.
 * Initialization and Reconect both enter at the same routine with the try counter at 0.
 */
#include "framework/rewards/DailyRewardsManager.h"

#include "framework/core/ServiceAddresses.h"
#include "framework/core/WebAddress.h"
#include "platform/engine/ClassStatics.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

HENSTORM_CLASS_STATICS(DailyRewardsManager, [] { DailyRewardsManager::onInitialize.Clear(); })

void DailyRewardsManager::Initialization() {
    // An address set beforehand wins; the service address only fills an empty one.
    if (worldClockUrl.empty()) {
        const std::string service = ServiceAddresses::Get("clock");
        if (!service.empty()) worldClockUrl = WebAddress::Join(service, "/api/json/est/now");
    }
    // Subscribed before the first cycle starts, since a failure report that OnInitialize missed
    // would schedule no further cycle. The token is kept so that Destroy can drop this listener,
    // which captures `this`.
    listening_ = onInitialize.Subscribe([this](bool error, const std::string& message) { OnInitialize(error, message); });
    // From 0, with `maxRetries` at 3, a failing cycle makes 4 tries before it reports.
    connectrionRetries = 0;
    StartRoutine(IEInitializationDailyReward());
}

void DailyRewardsManager::Reconect() {
    connectrionRetries = 0;
    StartRoutine(IEInitializationDailyReward());
}

Routine DailyRewardsManager::IEInitializationDailyReward() {
    // Resumes only after the fetch and its immediate retries have ended.
    co_await IEInitializeDate();
    ++cycles_;
    if (isErrorConnect) {
        onInitialize.Raise(true, errorMessage);
    } else {
        // Cuts the seconds before listeners read the time: 10:42:37 becomes 10:42:00, and Update
        // counts on from there.
        now = std::chrono::floor<std::chrono::minutes>(now);
        onInitialize.Raise(false, "");
    }
}

void DailyRewardsManager::OnInitialize(bool error, const std::string&) {
    // The try counter is not reset: every later cycle makes one request before it reports again.
    if (error) StartRoutine(IEWaitForSeconds(kRetrySeconds, [this] { StartRoutine(IEInitializationDailyReward()); }));
}

// `onComplete` is taken by value so that the coroutine owns it during the wait; a reference to the
// temporary made in OnInitialize would dangle.
Routine DailyRewardsManager::IEWaitForSeconds(float delay, std::function<void()> onComplete) {
    co_await WaitSeconds(delay);
    if (onComplete) onComplete();
}

void DailyRewardsManager::LogRetry(int count) {
    Log::Info("<color=red>Error Loading World Clock. Retrying connection " + std::to_string(count) + "</color>");
}

void DailyRewardsManager::LogFailure(const std::string& error) {
    Log::Info("<color=red>Error Loading World Clock:" + error + "</color>");
}

void DailyRewardsManager::Declare(ComponentDeclaration<DailyRewardsManager>& d) {
    d.Field("worldClockUrl", &DailyRewardsManager::worldClockUrl);
    d.Field("worldClockFMT", &DailyRewardsManager::worldClockFMT);
    d.Field("useWorldClockApi", &DailyRewardsManager::useWorldClockApi);
    d.Field("maxRetries", &DailyRewardsManager::maxRetries);
    d.Method("Reconect", &DailyRewardsManager::Reconect);
}

HENSTORM_REGISTER_COMPONENT(DailyRewardsManager, &DailyRewardsManager::Declare);

}  // namespace henstorm
