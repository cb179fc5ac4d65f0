/*
 * Runs an app-open ad cycle of its own, using the ads SDK of its world directly instead of going
 * through `AdmobAdapter`. `Initialization` configures and starts the SDK and makes the first
 * request; `OnLoaded` stores the ad, and the end of a show leads through `ReloadLater` to the next
 * request. Results go out on static events, which outlast the component and are therefore emptied
 * by the function registered at the end.
 */
#include "framework/ads/AdmobManager.h"

#include <exception>

#include "framework/ads/AdLog.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/RuntimeInitializeOnLoad.h"
#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm {
namespace {
constexpr EAppOpenAdNetwork kAdMob = EAppOpenAdNetwork::AdMob;
}  // namespace

void AdmobManager::Initialization() {
    Log::Info("Orrin AdmobManager Initialization");
    // This class checks consent only here. `RequestAppOpenAdmob` does not repeat it, so code
    // calling that directly has to have settled the matter already.
    if (!RuntimeInitializeOnLoad::CanRequestAds()) return;
    // Covers the SDK start and the first request alike: an exception becomes a log line, the
    // component lives on without an ad, and no reload is scheduled.
    try {
        AdsSdk& sdk = SdkServices::Of(gameObject().world()).ads();
        RequestConfiguration configuration;
        configuration.tagForChildDirectedTreatment = false;
        configuration.sameAppKeyEnabled = true;
        // Set before `Initialize`, so the SDK has these settings in place when it starts and
        // before the first ad is requested.
        sdk.SetRequestConfiguration(configuration);
        sdk.Initialize({});
        _adRequestAdmob = AdRequest{};
        RequestAppOpenAdmob();
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin AdsManager InitializationAdmob Failed! Message: ") + failure.what());
    }
}

void AdmobManager::RequestAppOpenAdmob() {
    _tweenRequestAppOpen.Cancel();
    DestroyAppOpenAdmob();
    // A missing config is treated like one without an id: both give an empty string and end the
    // request below.
    const std::string id = admobConfig ? admobConfig->GetAppOpenId() : "";
    if (id.empty()) return;
    Log::Info("Orrin AdmobManager RequestAppOpenAdmob id:" + id);
    SdkServices::Of(gameObject().world())
        .ads()
        .Load(AdFormat::AppOpen, id, _adRequestAdmob,
              [this, life = std::weak_ptr<char>(life_)](std::shared_ptr<FullScreenAd> ad,
                                                        const std::optional<AdError>& error) {
                  // The lambda holds a weak pointer on purpose: a shared one would keep `life_`
                  // alive, the test would never find it expired, and a late answer would use a
                  // destroyed manager.
                  if (!life.expired()) OnLoaded(std::move(ad), error);
              });
}

void AdmobManager::OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error) {
    if (!ad || error) {
        Log::Info("Orrin AdmobManager Failed to load the ad. (reason: " +
                  (error ? error->GetMessage() : std::string("no ad")) + ")");
        return;
    }
    Log::Info("Orrin AdmobManager load success.");
    std::vector<EventToken> handlers;
    handlers.push_back(ad->OnAdFullScreenContentFailed.Subscribe([this](const AdError& failure) {
        Log::Info("Orrin AdmobManager Failed to present the ad (reason: " + failure.GetMessage() + ")");
        OnAppOpenClosed.Raise(kAdMob, "");
        // A failed show and a normal close wait the same time here, whereas `AdmobAppOpen` reloads
        // at once after a close.
        ReloadLater();
    }));
    handlers.push_back(ad->OnAdFullScreenContentClosed.Subscribe([this] {
        Log::Info("Orrin AdmobManager _appOpenAd_OnAdFullScreenContentClosed");
        OnAppOpenClosed.Raise(kAdMob, "");
        ReloadLater();
    }));
    // Needs no `this`, because the event it raises is a static member.
    handlers.push_back(ad->OnAdFullScreenContentOpened.Subscribe([] {
        Log::Info("Orrin AdmobManager _appOpenAd_OnAdFullScreenContentOpened realtimeSinceStartup:" +
                  AdLog::Seconds());
        OnAppOpenOpened.Raise(kAdMob);
    }));
    handlers.push_back(ad->OnAdClicked.Subscribe([] {
        Log::Info("Orrin AdmobManager _appOpenAd_OnAdClicked");
        OnAppOpenClick.Raise(kAdMob);
    }));
    // Logged only; this class keeps no counts in the `AdsManager` statistics.
    handlers.push_back(ad->OnAdImpressionRecorded.Subscribe(
        [] { Log::Info("Orrin AdmobManager _appOpenAd_OnAdImpressionRecorded"); }));
    handlers.push_back(ad->OnAdPaid.Subscribe([](const AdValue& value) {
        Log::Info("Orrin AdmobManager Admob Received paid event. (currency: " + value.CurrencyCode +
                  ", value: " + std::to_string(value.Value));
        OnAppOpenAdPaidEvent.Raise(kAdMob, value);
    }));
    _appOpenAd.Hold(std::move(ad), std::move(handlers));
}

bool AdmobManager::ShowAppOpenAdmob() {
    // Remove-ads is checked at the show and not at the load, so an ad can be held and reported
    // ready while this still returns false.
    if (AdsManager::IsRemoveAds() || !_appOpenAd) return false;
    _appOpenAd->Show();
    return true;
}

// An ad closed at second 100 is followed by a request at second 115. A request made during the
// wait cancels the timer, so only one load goes out.
void AdmobManager::ReloadLater() {
    _tweenRequestAppOpen.After(kReloadSeconds, [this] { RequestAppOpenAdmob(); });
}

// Without this, subscribers of the static events could outlive the objects they belong to. A
// static event added to the class needs its own line here.
HENSTORM_CLASS_STATICS(AdmobManager, [] {
    AdmobManager::OnAppOpenOpened.Clear();
    AdmobManager::OnAppOpenClosed.Clear();
    AdmobManager::OnAppOpenAdPaidEvent.Clear();
    AdmobManager::OnAppOpenClick.Clear();
})

HENSTORM_REGISTER_COMPONENT(AdmobManager, [](ComponentDeclaration<AdmobManager>& d) {
    d.Field("admobConfig", &AdmobManager::admobConfig);
})

}  // namespace henstorm
