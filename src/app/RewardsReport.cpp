/*
 * Collects the reward figures from the coin tally, the first active object with a DailyReward, and
 * the world clock's manager. Where no such object or manager exists, its fields keep the values
 * they came with.
 */
#include "app/RewardsReport.h"

#include <chrono>

#include "app/RunSummary.h"
#include "framework/core/utils/LocalClock.h"
#include "framework/rewards/DailyRewardsManager.h"
#include "framework/rewards/DateTimeFormat.h"
#include "meta/DailyReward.h"
#include "meta/RewardTally.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace henstorm {

void FillRewards(World& world, RewardsSummary& rewards) {
    rewards.wheelCoins = RewardTally::Paid(RewardSource::Wheel);
    rewards.dailyRewardCoins = RewardTally::Paid(RewardSource::DailyReward);
    rewards.dailyEventCoins = RewardTally::Paid(RewardSource::DailyEvent);
    for (GameObject* object : world.objects()) {  // once, at the end of the run
        const DailyReward* gift = object->activeInHierarchy() ? object->GetComponent<DailyReward>() : nullptr;
        if (!gift) continue;
        const double seconds = gift->SecondsUntilUnlock();
        rewards.dailyRewardUnlockSeconds = seconds;
        // The unlock moment is given while the gift is locked: with 90 seconds left it is now plus
        // 90, cast from a double to the clock's own ticks. At 0 the text stays unset.
        if (seconds > 0)
            rewards.dailyRewardUnlockAt = DateTimeFormat::LocalText(
                LocalClock::Now() + std::chrono::duration_cast<LocalClock::TimePoint::duration>(
                                        std::chrono::duration<double>(seconds)));
        break;
    }
    if (const DailyRewardsManager* clock = DailyRewardsManager::Instance()) {
        rewards.worldClockCycles = clock->cycles();
        // An initialized clock reads "set" even if its error flag is also up.
        rewards.worldClock = clock->isInitialized ? "set" : clock->isErrorConnect ? "error" : "pending";
        if (clock->isInitialized) rewards.worldClockNow = DateTimeFormat::LocalText(clock->now);
    }
}

}  // namespace henstorm
