#pragma once

namespace henstorm {

/// The game features a completed rewarded ad can pay, each with its flag on `AllServicesControls`.
enum class RewardedAdRequester {
    /// The lucky wheel's free spin (`checkFreeSpinInt`).
    FreeSpin,
    /// The daily event's free coins (`isFreeAd`).
    DailyEventReward,
    /// The failure panel's revive (`isTakeHeath`).
    Revive,
};

}  // namespace henstorm
