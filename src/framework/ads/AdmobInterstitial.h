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

/// AdMob interstitials: one loaded ahead, reloaded after every show, close and failure; a failed load is
/// retried after `timeDelayRequestAd` seconds, and loads stop for the run once more than a positive
/// `maxRequestAdIfFail` went out in a row without success. Main thread.
class AdmobInterstitial {
public:
    explicit AdmobInterstitial(AdmobAdapter& admob) : admob_(admob) {}

    /// Raised with the new count whenever it is set.
    Event<int> OnChangeRequestInterAdmob;
    /// Loads requested since the last one that filled.
    int CountRequestInterAdmob() const { return _countRequestInterAdmob; }
    void SetCountRequestInterAdmob(int count);

    void RequestInterstitialAdmob();
    void DestroyInterstitialAdmob() { _interstitialAdmob.Release(); }
    bool IsInterstitialAdmobReady(bool isRequestIfFailed);
    /// False (and nothing else) on a device whose language is a Chinese one.
    bool ShowInterstitialAdmob();
    /// Whether a loaded interstitial is held (tests).
    bool held() const { return static_cast<bool>(_interstitialAdmob); }
    /// Whether a retry of a failed load is pending (tests).
    bool retryPending() const { return _tweenInterstitialAdmob.pending(); }

private:
    void OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);

    AdmobAdapter& admob_;
    LoadRetry _tweenInterstitialAdmob;
    HeldAd _interstitialAdmob;
    int _countRequestInterAdmob = 0;
};

}  // namespace henstorm
