#pragma once

namespace henstorm {

/// Who paid coins on the home screen.
enum class RewardSource { Wheel, DailyReward, DailyEvent };

/// Coins paid this run by the lucky wheel and each daily gift, for the run's summary. Class-level;
/// reset between tests. Main thread.
class RewardTally {
public:
    static void Add(RewardSource source, int coins);
    static int Paid(RewardSource source);
};

}  // namespace henstorm
