/*
 * Adds one rewarded ad to the running totals: an amount of 2 credits the player with 0.3.
 */
#include "framework/core/data/VoskCheatComponent.h"

namespace henstorm {

void VoskCheatComponent::UpdateMoneyUserReceive(int, const std::string&, double amount) {
    TotalMoneyReward += static_cast<float>(amount);
    TotalMoneyUserReceive += static_cast<float>(amount) * kUserShare;
    CountTotalGetReward += 1;
}

}  // namespace henstorm
