/*
 * Keeps at most one loaded AdMob app-open ad and passes its events on as `AdsManager` events and
 * as counts in the app-open statistics. A request drops the held ad and asks the SDK for another;
 * the answer reaches `OnLoaded`, which subscribes to the ad and stores it in `_appOpenAd`, where a
 * show finds it. The end of a show leads back to a request, so the cycle keeps itself going until
 * a load fails or is refused.
 */
#include "framework/ads/AdmobAppOpen.h"

#include "framework/ads/AdLog.h"
#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {
namespace {
constexpr EAppOpenAdNetwork kAdMob = EAppOpenAdNetwork::AdMob;
}  // namespace

void AdmobAppOpen::RequestAppOpenAdmob() {
    // A request made while a delayed one is pending replaces it; otherwise the timer would fire
    // later and throw away the ad this request loaded.
    _tweenRequestAppOpenAdmob.Cancel();
    // Dropped before the checks below, so a refused request also leaves no ad held and
    // `IsAppOpenAdmobReady` answers false until `OnLoaded` stores a new one.
    DestroyAppOpenAdmob();
    if (!admob_.CanLoad()) return;
    // Read once into a local: the getter draws a random id set on each call, so a second call
    // could log one id and load another.
    const std::string id = admob_.admobConfig()->GetAppOpenId();
    if (id.empty()) return;
    Log::Info("Orrin_LOG AdsManager RequestAppOpenAdmob id:" + id +
              ",realtimeSinceStartup:" + AdLog::Seconds());
    ++admob_.manager().stats()[AdStats::Slot::AppOpen].loadsAsked;
    admob_.sdk().Load(
        AdFormat::AppOpen, id, admob_.request(),
        [this, life = admob_.life()](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
            // The answer may come late, and the lambda holds a bare `this`, so `life` is tested
            // before any member is touched.
            if (!life.expired()) OnLoaded(std::move(ad), error);
        });
}

void AdmobAppOpen::OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        Log::Info("Orrin_LOG AdsManager AppOpen Admob Failed to load the ad. reason: " +
                  (error ? error->GetMessage() : std::string("no ad")));
        return;
    }
    Log::Info("Orrin_LOG AdsManager AppOpen Admob load success. realtimeSinceStartup:" + AdLog::Seconds());
    // The impression handler below keeps this reference, so the slot must stay at the same address
    // for as long as the ad's subscriptions live.
    AdStats::Counts& counts = admob_.manager().stats()[AdStats::Slot::AppOpen];
    ++counts.loadsFilled;
    std::vector<EventToken> handlers;
    handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& failure) {
        Log::Info("Orrin_LOG AdsManager AppOpen Admob Failed to present the ad (reason: " +
                  failure.GetMessage() + ")");
        // A failed show is announced as a close, so listeners waiting for the ad to end can carry
        // on. The reason goes to the log only; the event's text stays empty.
        AdsManager::OnAppOpenClosed.Raise(kAdMob, "");
        _tweenRequestAppOpenAdmob.After(static_cast<float>(admob_.config().timeDelayRequestAd),
                                        [this] { RequestAppOpenAdmob(); });
    }));
    handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        Log::Info("Orrin_LOG AdsManager AppOpen Admob _appOpenAd_OnAdFullScreenContentClosed");
        // Listeners hear of the close before the reload, because the request lets go of the ad
        // whose event is being handled here.
        AdsManager::OnAppOpenClosed.Raise(kAdMob, "");
        RequestAppOpenAdmob();
    }));
    handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe([] {
        Log::Info(
            "Orrin_LOG AdsManager AppOpen Admob _appOpenAd_OnAdFullScreenContentOpened "
            "realtimeSinceStartup:" +
            AdLog::Seconds());
        AdsManager::OnAppOpenOpened.Raise(kAdMob);
    }));
    handlers.push_back(ad->OnAdClicked.Subscribe([] {
        Log::Info("Orrin_LOG AdsManager AppOpen _appOpenAd_OnAdClicked");
        AdsManager::OnAppOpenClick.Raise(kAdMob);
    }));
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe([&counts] {
        Log::Info("Orrin_LOG AdsManager AppOpen _appOpenAd_OnAdImpressionRecorded");
        ++counts.shows;
    }));
    handlers.push_back(ad->OnAdPaid.Subscribe([](const AdValue& value) {
        Log::Info("Orrin_LOG AdsManager AppOpen Admob Received paid event. (currency: " + value.CurrencyCode +
                  ", value: " + std::to_string(value.Value));
        AdsManager::OnAppOpenAdPaidEvent.Raise(kAdMob, value);
    }));
    // Comes last because it moves the ad away: the subscriptions above need the pointer. From here
    // on the ad counts as ready.
    _appOpenAd.Hold(std::move(ad), std::move(handlers));
}

bool AdmobAppOpen::ShowAppOpenAdmob() {
    Log::Info("Orrin_LOG AdsManager ShowAppOpenAdmob");
    if (!_appOpenAd) return false;
    // Returning true means only that the show was started; a failure to present arrives later
    // through `OnAdFullScreenContentFailed`.
    _appOpenAd->Show();
    return true;
}

}  // namespace henstorm
