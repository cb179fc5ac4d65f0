#pragma once

#include <limits>

namespace henstorm {

/// Adds `amount` to one of the game's counters (coins, a score, kills, seconds), which stay in [0, INT_MAX]:
/// a sum past the top stays at the top and one below zero stays at zero, so no payout or bonus can wrap a
/// balance around to a negative one.
constexpr int SaturatingAdd(int counter, int amount) {
    const long long sum = static_cast<long long>(counter) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return sum < 0 ? 0 : static_cast<int>(sum);
}

}  // namespace henstorm
