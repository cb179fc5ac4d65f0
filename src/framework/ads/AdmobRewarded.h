#pragma once

#include <memory>
#include <optional>

#include "framework/ads/HeldAd.h"
#include "framework/ads/LoadRetry.h"
#include "platform/engine/Event.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class AdmobAdapter;
class FullScreenAd;

/// AdMob rewarded ads: loaded and retried like interstitials (with the same cap), at most one load per
/// half second; the reward is granted only when the SDK says it was earned, and the closed ad reports
/// completed or skipped by that. Main thread.
class AdmobRewarded {
public:
    /// Loads asked for within this many seconds of the last one are dropped.
    static constexpr float kMinRequestSeconds = 0.5f;

    explicit AdmobRewarded(AdmobAdapter& admob) : admob_(admob) {}

    /// Raised with the new count whenever it is set.
    Event<int> OnChangeRequestRewardAdmob;
    int CountRequestRewardAdmob() const { return _countRequestRewardAdmob; }
    void SetCountRequestRewardAdmob(int count);

    void RequestRewardAdmob();
    void DestroyRewardAdmob() { _rewardedAdmob.Release(); }
    bool IsRewardAdMobReady(bool isRequestIfFailed);
    bool ShowRewardAdmobAd();
    bool held() const { return static_cast<bool>(_rewardedAdmob); }
    bool retryPending() const { return _tweenRewardAdmob.pending(); }

private:
    void OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);

    AdmobAdapter& admob_;
    float _timeRequestReward = -100;
    LoadRetry _tweenRewardAdmob;
    HeldAd _rewardedAdmob;
    bool _isRewardAdmobCompleted = false;
    int _countRequestRewardAdmob = 0;
};

}  // namespace henstorm
