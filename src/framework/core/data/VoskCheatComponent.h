#pragma once

#include <string>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The tally of rewarded ads kept in the player's cloud data: what the ads paid and the share the
/// player is credited with.
struct VoskCheatComponent {
    static constexpr const char* kName = "VoskCheatComponent";
    /// The player's share of an ad's amount.
    static constexpr float kUserShare = 0.15f;

    float TotalMoneyReward = 0;
    float TotalMoneyUserReceive = 0;
    int CountTotalGetReward = 0;

    void UpdateMoneyUserReceive(int adNetwork, const std::string& type, double amount);
};
HENSTORM_JSON_RECORD(VoskCheatComponent, TotalMoneyReward, TotalMoneyUserReceive, CountTotalGetReward)

}  // namespace henstorm
