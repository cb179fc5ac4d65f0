#pragma once

namespace henstorm {

/// The screens' calls to the store bridge `AllServicesControls` (banners, interstitials, rewarded ads,
/// coin packs, leaderboards), gathered in one place so no screen repeats the "is a bridge running"
/// check. Without a bridge (a scene started on its own) a call does nothing: every call here is
/// fire-and-forget for the screens, and a missing ad never blocks a scene change. Main thread.
class BridgeCalls {
public:
    static void ShowInterstitials();
    static void ShowBanner();
    static void HideBanner();
    static void ShowRewardedAds();
    static void ShowLeaderboardUI();
    /// Whether the ads manager has a rewarded ad ready; with `load` a missing one starts loading. False
    /// without an ads manager.
    static bool IsRewardAdsReady(bool load);
    /// Starts the store purchase of the coin pack of `coins` (5000, 12000, 30000, 60000, 130000 or
    /// 350000); its coins are credited when the purchase succeeds.
    static void PurchaseCoinPack(int coins);
};

}  // namespace henstorm
