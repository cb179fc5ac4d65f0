#pragma once

namespace henstorm {

/// The configured size of a banner slot (mapped to the ad SDK's sizes when a banner is made).
enum class EAdBannerSize {
    None = -1,
    Standard = 0,
    SmartBanner = 1,
    AnchoredAdaptive = 2,
    Banner = 3,
    MediumRectangle = 4,
    IABBanner = 5,
    Leaderboard = 6,
    Adaptive = 7,
};

}  // namespace henstorm
