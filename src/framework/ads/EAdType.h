#pragma once

namespace henstorm {

/// The ad formats, as configurations and revenue reports number them.
enum class EAdType {
    None = -1,
    Banner = 0,
    Interstitial = 1,
    Rewarded = 2,
    Video = 3,
    Native = 4,
    AppOpen = 5,
    RewardInterstitial = 6,
    MREC = 7,
};

}  // namespace henstorm
