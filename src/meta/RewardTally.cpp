/*
 * Sums coins in an array indexed by the RewardSource value, so a fourth source needs a larger
 * array here.
 */
#include "meta/RewardTally.h"

#include <array>

#include "platform/engine/ClassStatics.h"

namespace henstorm {
namespace {
std::array<int, 3> paid{};
}  // namespace

HENSTORM_CLASS_STATICS(RewardTally, [] { paid = {}; })

void RewardTally::Add(RewardSource source, int coins) { paid[static_cast<std::size_t>(source)] += coins; }

int RewardTally::Paid(RewardSource source) { return paid[static_cast<std::size_t>(source)]; }

}  // namespace henstorm
