/*
 * Keeps one interstitial loaded ahead of its show. A request goes to the SDK, `OnLoaded` either
 * stores the ad or schedules another try, and a show that closes or fails requests the next ad.
 * `_countRequestInterAdmob` runs through all of this: it rises with each request that has an id,
 * falls to zero when a load fills, and past the configured cap it ends the chain.
 */
#include "framework/ads/AdmobInterstitial.h"

#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {
namespace {

constexpr EInterstitialAdNetwork kAdMob = EInterstitialAdNetwork::AdMob;

// Exact, case-sensitive comparison with three language names; any other spelling counts as not
// Chinese.
bool IsChinese(const std::string& language) {
    return language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional";
}

}  // namespace

// Stored before the event is raised, so a listener that reads `CountRequestInterAdmob` sees the
// new value.
void AdmobInterstitial::SetCountRequestInterAdmob(int count) {
    _countRequestInterAdmob = count;
    OnChangeRequestInterAdmob.Raise(count);
}

void AdmobInterstitial::RequestInterstitialAdmob() {
    _tweenInterstitialAdmob.Cancel();
    DestroyInterstitialAdmob();
    if (!admob_.CanLoad()) return;
    const std::string id = admob_.admobConfig()->GetInterstitialId();
    Log::Info("Orrin AdsManager RequestInterstitialAdmob id:" + id);
    // Leaves before the count goes up, so requests without an id do not use up the cap.
    if (id.empty()) return;
    SetCountRequestInterAdmob(_countRequestInterAdmob + 1);
    const int cap = admob_.config().maxRequestAdIfFail;
    // With a cap of 3, requests 1 to 3 go out; the fourth raises the count to 4 and returns before
    // loading, so no answer comes and no retry is scheduled. Later requests only push the count
    // higher. A cap of zero or less means no limit.
    if (cap > 0 && _countRequestInterAdmob > cap) {
        Log::Info("Orrin AdsManager RequestInterstitialAdmob maxRequestAdIfFail");
        return;
    }
    ++admob_.manager().stats()[AdStats::Slot::Interstitial].loadsAsked;
    _tweenInterstitialAdmob.Sent();
    admob_.sdk().Load(
        AdFormat::Interstitial, id, admob_.request(),
        [this, life = admob_.life()](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
            if (!life.expired()) OnLoaded(std::move(ad), error);
        });
}

void AdmobInterstitial::OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        const std::string message = error ? error->GetMessage() : "no ad";
        Log::Error(
            "Orrin AdManager RequestInterstitialAdmob interstitial ad failed to load an ad with error : " +
            message);
        // Scheduled before the failure is announced: if a listener reacts by requesting an ad
        // itself, that request cancels this timer and the two do not both load.
        _tweenInterstitialAdmob.After(static_cast<float>(admob_.config().timeDelayRequestAdFull()),
                                      [this] { RequestInterstitialAdmob(); });
        AdsManager::OnInterstitialAdFailedToLoad.Raise(kAdMob, message);
        return;
    }
    Log::Info("Orrin AdManager RequestInterstitialAdmob  Interstitial ad loaded with response : " +
              ad->GetResponseInfo());
    AdsManager::OnInterstitialAdLoaded.Raise(kAdMob);
    // A fill ends the run of failures: after two failed loads and a successful third, the count
    // goes from 3 back to 0 and the full cap is available again.
    SetCountRequestInterAdmob(0);
    AdStats::Counts& counts = admob_.manager().stats()[AdStats::Slot::Interstitial];
    ++counts.loadsFilled;
    std::vector<EventToken> handlers;
    handlers.push_back(ad->OnAdPaid.Subscribe([](const AdValue& value) {
        Log::Info("Orrin AdsManager _interstitialAdmob_OnAdPaid");
        AdsManager::OnInterstitialAdPaidEvent.Raise(kAdMob, value);
    }));
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe([&counts] { ++counts.shows; }));
    handlers.push_back(ad->OnAdClicked.Subscribe([] {
        Log::Info("Orrin AdsManager _interstitialAdmob_OnAdClicked");
        AdsManager::OnInterstitialAdClick.Raise(kAdMob);
    }));
    handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe([] {
        Log::Info("Orrin AdsManager _interstitialAdmob_OnAdFullScreenContentOpened");
        AdsManager::OnInterstitialAdOpened.Raise(kAdMob);
    }));
    handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        Log::Info("Orrin AdsManager _interstitialAdmob_OnAdFullScreenContentClosed");
        // The flag tells the two endings apart: true with an empty text for a close, false with
        // the SDK's message for a failed show.
        AdsManager::OnInterstitialAdClosed.Raise(kAdMob, true, "");
        RequestInterstitialAdmob();
    }));
    handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& failure) {
        Log::Info("Orrin AdsManager _interstitialAdmob_OnAdFullScreenContentFailed " + failure.GetMessage());
        AdsManager::OnInterstitialAdClosed.Raise(kAdMob, false, failure.GetMessage());
        // Unlike a failed load, a failed show reloads without delay. The request still passes
        // through the count and the cap.
        RequestInterstitialAdmob();
    }));
    _interstitialAdmob.Hold(std::move(ad), std::move(handlers));
}

bool AdmobInterstitial::IsInterstitialAdmobReady(bool isRequestIfFailed) {
    if (!admob_.IsEnableAdmobAd()) return false;
    // A held ad may no longer be showable, so holding one is not enough. The null check has to
    // come first.
    if (_interstitialAdmob && _interstitialAdmob->CanShowAd()) return true;
    // The call that starts a load still answers false; the new ad can be found ready only after
    // `OnLoaded` has stored it.
    if (isRequestIfFailed) RequestInterstitialAdmob();
    return false;
}

bool AdmobInterstitial::ShowInterstitialAdmob() {
    if (IsChinese(Application::systemLanguage())) return false;
    if (!IsInterstitialAdmobReady(true)) {
        RequestInterstitialAdmob();
        return false;
    }
    Log::Info("Orrin AdsManager ShowInterstitialAdmob");
    // The pointer needs no check of its own, since `IsInterstitialAdmobReady` answers true only
    // with an ad held. How the show ends is reported by the events.
    _interstitialAdmob->Show();
    return true;
}

}  // namespace henstorm
