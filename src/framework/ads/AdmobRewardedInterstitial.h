#pragma once

#include <memory>
#include <optional>

#include "framework/ads/HeldAd.h"
#include "framework/ads/LoadRetry.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class AdmobAdapter;
class FullScreenAd;

/// AdMob rewarded interstitials: one loaded ahead (no count, no cap), retried after a failed load,
/// reported ready while one is held, reloaded once its reward is earned or its show fails. Main thread.
class AdmobRewardedInterstitial {
public:
    explicit AdmobRewardedInterstitial(AdmobAdapter& admob) : admob_(admob) {}

    void RequestRewardInterstitialAdmob();
    void OnLoadRewardInterstitial(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    bool IsRIAdMobReady();
    bool ShowRIAdmobAd();
    void onRewardInterstitialAdmobCompleted(const Reward& reward);
    bool held() const { return static_cast<bool>(_rewardedInterstitialAdmob); }

private:
    AdmobAdapter& admob_;
    LoadRetry _tweenRIAdmob;
    HeldAd _rewardedInterstitialAdmob;
};

}  // namespace henstorm
