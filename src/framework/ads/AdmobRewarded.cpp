/*
 * Loads one rewarded ad ahead, shows it on request and loads the next after it closes or fails to
 * show. A request passes a time gate and a cap on the number of tries before it reaches the SDK;
 * OnLoaded then either sets a delayed retry, which comes back through the same request, or hooks
 * up the ad's events and holds it. The reward callback given to Show only sets a flag, and the
 * close handler reads that flag to choose between the completed and the skipped event. Outcomes
 * leave through AdsManager's class-level events, and the counts go into the manager's statistics.
 */
#include "framework/ads/AdmobRewarded.h"

#include <exception>

#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/VoskOrrinConst.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {
namespace {
constexpr ERewardedAdNetwork kAdMob = ERewardedAdNetwork::AdMob;
}  // namespace

void AdmobRewarded::SetCountRequestRewardAdmob(int count) {
    _countRequestRewardAdmob = count;
    OnChangeRequestRewardAdmob.Raise(count);
}

void AdmobRewarded::RequestRewardAdmob() {
    const float now = Time::realtimeSinceStartup();
    // With the last request at 10.0 s, a call at 10.3 is dropped and one at 10.5 goes through. The
    // time is stored before the checks below, so a request that stops at one of them still closes
    // the gate for the next half second.
    if (now - _timeRequestReward < kMinRequestSeconds) return;
    _timeRequestReward = now;
    try {
        _tweenRewardAdmob.Cancel();
        // The held ad goes before it is known whether a new one can be loaded, so after an early
        // return below nothing is held.
        DestroyRewardAdmob();
        if (!admob_.CanLoad()) return;
        const std::string id = admob_.admobConfig()->GetRewardId();
        if (id.empty()) return;
        Log::Info("Orrin AdsManager RequestRewardAdmob id: " + id);
        SetCountRequestRewardAdmob(_countRequestRewardAdmob + 1);
        const int cap = admob_.config().maxRequestAdIfFail;
        // The count was raised just above, so with a cap of 3 three requests load and the fourth
        // makes it 4 and stops without setting a retry. A cap of zero or less means no limit.
        if (cap > 0 && _countRequestRewardAdmob > cap) {
            Log::Info("Orrin AdsManager RequestRewardAdmob maxRequestAdIfFail");
            return;
        }
        ++admob_.manager().stats()[AdStats::Slot::Rewarded].loadsAsked;
        _tweenRewardAdmob.Sent();
        // The callback captures this, so it first checks the adapter's life token and drops an
        // answer that comes after the token has expired.
        admob_.sdk().Load(AdFormat::Rewarded, id, admob_.request(),
                          [this, life = admob_.life()](std::shared_ptr<FullScreenAd> ad,
                                                       const std::optional<AdError>& error) {
                              if (!life.expired()) OnLoaded(std::move(ad), error);
                          });
    } catch (const std::exception& failure) {
        Log::Error(std::string("Orrin AdsManager.AdMob.RequestRewardAdmob ex:") + failure.what());
    }
}

void AdmobRewarded::OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        const std::string message = error ? error->GetMessage() : "no ad";
        AdsManager::OnRewardedAdFailedToLoad.Raise(kAdMob, message);
        Log::Error("Orrin AdsManager RequestRewardAdmob Rewarded ad failed to load an ad with error : " +
                   message);
        // The retry is an ordinary request, so it counts towards the cap too.
        _tweenRewardAdmob.After(static_cast<float>(admob_.config().timeDelayRequestAdReward()),
                                [this] { RequestRewardAdmob(); });
        return;
    }
    Log::Info("Orrin AdsManager RequestRewardAdmob Rewarded ad loaded with response : " +
              ad->GetResponseInfo());
    AdsManager::OnRewardedAdLoaded.Raise(kAdMob);
    // A filled load starts the count afresh, so the cap limits the requests made since the last
    // fill.
    SetCountRequestRewardAdmob(0);
    AdStats::Counts& counts = admob_.manager().stats()[AdStats::Slot::Rewarded];
    ++counts.loadsFilled;
    std::vector<EventToken> handlers;
    handlers.push_back(ad->OnAdPaid.Subscribe([](const AdValue& value) {
        Log::Info("Orrin AdsManager AdMob _rewardedAdmob_OnAdPaid");
        AdsManager::OnRewardedAdPaidEvent.Raise(kAdMob, value);
    }));
    // This captures a reference into the manager's statistics, so that record must outlive the
    // subscription.
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe([&counts] {
        Log::Info("Orrin AdsManager _rewardedAdmob_OnAdImpressionRecorded");
        ++counts.shows;
    }));
    handlers.push_back(ad->OnAdClicked.Subscribe([] {
        Log::Info("Orrin AdsManager _rewardedAdmob_OnAdClicked");
        AdsManager::OnRewardedAdClick.Raise(kAdMob);
    }));
    handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe([] {
        Log::Info("Orrin AdsManager AdMob _rewardedAdmob_OnAdFullScreenContentOpened");
        AdsManager::OnRewardedAdOpened.Raise(kAdMob);
    }));
    // The outcome depends on the reward callback having run before the close. The event is raised
    // before the new request, which lets go of the ad just closed.
    handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        Log::Info("Orrin AdsManager AdMob _rewardedAdmob_OnAdFullScreenContentClosed");
        if (_isRewardAdmobCompleted)
            AdsManager::OnRewardedAdCompleted.Raise(kAdMob, "adAdmob",
                                                    static_cast<double>(VoskOrrinConst::AmountAdsDefault));
        else
            AdsManager::OnRewardedAdSkiped.Raise(kAdMob);
        RequestRewardAdmob();
    }));
    // A failed show reports neither completed nor skipped, only failed, and then asks for a
    // replacement.
    handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& failure) {
        Log::Info("Orrin AdsManager AdMob RewardedAd_OnAdFailedToShow e:" + failure.GetMessage());
        AdsManager::OnRewardedAdFailed.Raise(kAdMob, failure.GetMessage());
        RequestRewardAdmob();
    }));
    _rewardedAdmob.Hold(std::move(ad), std::move(handlers));
}

bool AdmobRewarded::IsRewardAdMobReady(bool isRequestIfFailed) {
    try {
        if (!admob_.IsEnableAdmobAd()) return false;
        if (_rewardedAdmob && _rewardedAdmob->CanShowAd()) return true;
        // The answer stays false even when this starts a load; the caller has to ask again later.
        if (isRequestIfFailed) RequestRewardAdmob();
    } catch (const std::exception& failure) {
        Log::Error(std::string("Orrin AdsManager IsRewardAdMobReady ex:") + failure.what());
    }
    return false;
}

bool AdmobRewarded::ShowRewardAdmobAd() {
    try {
        if (!IsRewardAdMobReady(true)) {
            // If the check above has just made a request, the time gate drops this one. It matters
            // when the check stopped at IsEnableAdmobAd and requested nothing.
            RequestRewardAdmob();
            return false;
        }
        Log::Info("Orrin AdsManager ShowRewardAdmobAd");
        // Cleared before each show, or a reward earned in an earlier one would make a skipped ad
        // report completed.
        _isRewardAdmobCompleted = false;
        _rewardedAdmob->Show([this, life = admob_.life(),
                              &counts = admob_.manager().stats()[AdStats::Slot::Rewarded]](const Reward&) {
            if (life.expired()) return;
            _isRewardAdmobCompleted = true;
            ++counts.rewards;
            Log::Info("Orrin AdsManager ShowRewardAdmobAd RewardedAd_OnUserEarnedReward");
        });
        // True means that Show was called, not that the ad appeared; a failure to show arrives
        // later as OnRewardedAdFailed.
        return true;
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin AdsManager.AdMob.ShowRewardAdmobAd ex:") + failure.what());
        return false;
    }
}

}  // namespace henstorm
