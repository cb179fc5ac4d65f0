/*
 * Keeps a rewarded interstitial loaded ahead and reports its outcome through AdsManager's events.
 * A request sends a load, whose answer either sets a delayed retry or puts the ad, with its
 * handlers, into the holder. Showing hands the SDK a reward callback, and both an earned reward
 * and a failed show end in a new request, which closes the circle. Requests have no time gate or
 * cap here, so how often they go out depends on the callers and on the configured retry delay.
 */
#include "framework/ads/AdmobRewardedInterstitial.h"

#include <exception>

#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {
namespace {
constexpr ERewardedInterstitialAdNetwork kAdMob = ERewardedInterstitialAdNetwork::AdMob;
}  // namespace

void AdmobRewardedInterstitial::RequestRewardInterstitialAdmob() {
    try {
        // A request made by hand replaces a waiting retry, so the two do not both send a load.
        _tweenRIAdmob.Cancel();
        _rewardedInterstitialAdmob.Disconnect();
        // An ad already shown can show no more; held, it would answer "ready" and then show nothing.
        if (_rewardedInterstitialAdmob && !_rewardedInterstitialAdmob->CanShowAd())
            _rewardedInterstitialAdmob.Release();
        // Returning here or at the empty id sets no retry, but an ad that can still show remains
        // held.
        if (!admob_.CanLoad()) return;
        const std::string id = admob_.admobConfig()->GetRewardInterstitialId();
        if (id.empty()) return;
        Log::Info("Orrin AdsManager RequestRewardInterstitialAdmob id: " + id);
        ++admob_.manager().stats()[AdStats::Slot::RewardedInterstitial].loadsAsked;
        _tweenRIAdmob.Sent();
        admob_.sdk().Load(AdFormat::RewardedInterstitial, id, admob_.request(),
                          [this, life = admob_.life()](std::shared_ptr<FullScreenAd> ad,
                                                       const std::optional<AdError>& error) {
                              // An answer that arrives after the adapter's life token has expired
                              // is dropped before this is touched.
                              if (!life.expired()) OnLoadRewardInterstitial(std::move(ad), error);
                          });
    } catch (const std::exception&) {
        // A request that cannot be made waits for the next one.
    }
}

void AdmobRewardedInterstitial::OnLoadRewardInterstitial(std::shared_ptr<FullScreenAd> ad,
                                                         const std::optional<AdError>& error) {
    Log::Info("Orrin AdsManager OnLoadRewardInterstitial");
    // A failure raises no event; its only effect is the retry. Each further failure sets another,
    // for as long as loads keep failing.
    if (!ad || error) {
        _tweenRIAdmob.After(static_cast<float>(admob_.config().timeDelayRequestRI()),
                            [this] { RequestRewardInterstitialAdmob(); });
        return;
    }
    AdStats::Counts& counts = admob_.manager().stats()[AdStats::Slot::RewardedInterstitial];
    ++counts.loadsFilled;
    std::vector<EventToken> handlers;
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe([&counts] { ++counts.shows; }));
    // Listeners hear of the failure first; the request that follows releases the ad if it can no
    // longer show.
    handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& failure) {
        Log::Info("Orrin AdsManager RewardedInterstitialAd_OnAdDidPresentFullScreenContent e: " +
                  failure.GetMessage());
        AdsManager::OnRewardInterstitialAdFailed.Raise(kAdMob, failure.GetMessage());
        RequestRewardInterstitialAdmob();
    }));
    handlers.push_back(ad->OnAdPaid.Subscribe([](const AdValue& value) {
        Log::Info(std::string("Orrin AdsManager RewardedInterstitialAd_OnPaidEvent e: ") +
                  AdValue::PrecisionName(value.Precision));
        AdsManager::OnRewardInterstitialAdPaidEvent.Raise(kAdMob, value);
    }));
    // The handlers are subscribed before this because the ad is moved into the holder and cannot
    // be used here afterwards.
    _rewardedInterstitialAdmob.Hold(std::move(ad), std::move(handlers));
}

bool AdmobRewardedInterstitial::IsRIAdMobReady() {
    try {
        if (!admob_.IsEnableAdmobAd()) return false;
        // Holding an ad is enough to be ready; CanShowAd is not asked here, which is why the
        // request above releases a spent one. With none held, asking has a side effect: it starts
        // a load and still answers false.
        if (_rewardedInterstitialAdmob) return true;
        RequestRewardInterstitialAdmob();
    } catch (const std::exception& failure) {
        Log::Error(std::string("Orrin AdsManager IsRewardInterstitialAdMobReady ex:") + failure.what());
    }
    return false;
}

bool AdmobRewardedInterstitial::ShowRIAdmobAd() {
    // With nothing held this only answers false and starts no load; IsRIAdMobReady is the call
    // that does.
    if (!_rewardedInterstitialAdmob) return false;
    _rewardedInterstitialAdmob->Show([this, life = admob_.life()](const Reward& reward) {
        if (!life.expired()) onRewardInterstitialAdmobCompleted(reward);
    });
    return true;
}

// Runs when the SDK reports the reward, whose type and amount are not read. The completed event
// goes out before the next request, so listeners have dealt with this ad before its replacement is
// asked for.
void AdmobRewardedInterstitial::onRewardInterstitialAdmobCompleted(const Reward&) {
    Log::Info("Orrin AdsManager onRewardInterstitialAdmobCompleted");
    ++admob_.manager().stats()[AdStats::Slot::RewardedInterstitial].rewards;
    AdsManager::OnRewardInterstitialAdCompleted.Raise(kAdMob);
    RequestRewardInterstitialAdmob();
}

}  // namespace henstorm
