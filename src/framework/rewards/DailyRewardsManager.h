#pragma once

#include <string>

#include "framework/core/SingletonMonoDontDestroy.h"
#include "framework/rewards/WorldClockBehaviour.h"
#include "platform/engine/Event.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// The framework's trusted clock: when created it asks the world-clock service for the time (the
/// "clock" service address + "/api/json/est/now" unless the scene sets `worldClockUrl`), keeps it
/// running on unscaled time and tells `onInitialize` whether it could be set; after a failed cycle it
/// tries again every 120 s of game time. Long-lived single instance. Main thread.
class DailyRewardsManager : public WorldClockBehaviour<SingletonMonoDontDestroy<DailyRewardsManager>> {
public:
    /// Told at the end of every cycle: (error, errorMessage).
    static inline Event<bool, const std::string&> onInitialize;
    /// Seconds between a failed cycle and the next.
    static constexpr float kRetrySeconds = 120.0f;

    /// Starts a fresh cycle with the try counter at 0.
    void Reconect();
    /// The manager's own listener: schedules the next cycle after a failure.
    void OnInitialize(bool error, const std::string& message);
    /// One cycle: fetch, then report.
    Routine IEInitializationDailyReward();
    /// Waits `delay` seconds of game time, then calls `onComplete`.
    Routine IEWaitForSeconds(float delay, std::function<void()> onComplete);

    /// How many cycles have ended (for the summary).
    int cycles() const { return cycles_; }

    static void Declare(ComponentDeclaration<DailyRewardsManager>& declaration);

protected:
    void Initialization() override;
    void Destroy() override { listening_.Reset(); }
    void LogRetry(int count) override;
    void LogFailure(const std::string& error) override;
    const char* ClockName() const override { return "DailyRewardsManager"; }

private:
    EventToken listening_;
    int cycles_ = 0;
};

}  // namespace henstorm
