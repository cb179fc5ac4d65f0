/*
 * Starts AdMob once two independent events have both happened: the configuration is settled and
 * consent allows ads. Either may come last, so both handlers test the other's condition before
 * calling `RequestAdmob`, whose flag lets the first call through. The SDK's answer then runs
 * `OnInitialized`, which opens loading and sends the preloads. The remaining methods give the
 * format parts their shared view of configuration, SDK and banner geometry.
 */
#include "framework/ads/AdmobAdapter.h"

#include <algorithm>
#include <exception>

#include "framework/ads/AdLog.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/RuntimeInitializeOnLoad.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/sdk/SdkServices.h"

namespace henstorm {
namespace {

template <class Network>
bool OrderHasAdmob(const std::vector<Network>& order) {
    return std::find(order.begin(), order.end(), Network::AdMob) != order.end();
}

// One preload; a failure does not keep the ones after it from going out.
template <class Request>
void Preload(bool wanted, Request&& request) {
    if (!wanted) return;
    try {
        request();
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin_LOG AdsManager InitializationAdmob init ex:") + failure.what());
    }
}

}  // namespace

AdmobAdapter::AdmobAdapter(AdsManager& manager) : manager_(manager) {}

AdmobAdapter::~AdmobAdapter() = default;

void AdmobAdapter::StartAdmob() {
    // Consent that finished before this subscription is not lost, since `InitializationAdmob` asks
    // `CanRequestAds` itself. The callback holds a bare `this`, so the token must be reset before
    // the adapter goes away.
    consentListener_ = RuntimeInitializeOnLoad::OnUMPCompleted.Subscribe(
        [this] { RuntimeInitializeOnLoad_OnUMPCompleted(); });
}

void AdmobAdapter::DestroyAdmob() { consentListener_.Reset(); }

void AdmobAdapter::InitializationAdmob() {
    Log::Info("Orrin_LOG AdsManager InitializationAdmob realtimeSinceStartup:" + AdLog::Seconds());
    // Set even when consent is still open, because the consent handler starts the SDK only if it
    // finds this flag.
    _isLoadInitAdmob = true;
    if (RuntimeInitializeOnLoad::CanRequestAds()) RequestAdmob();
}

void AdmobAdapter::RuntimeInitializeOnLoad_OnUMPCompleted() {
    if (_isLoadInitAdmob && RuntimeInitializeOnLoad::CanRequestAds()) RequestAdmob();
}

void AdmobAdapter::RequestAdmob() {
    if (_isRequestAdmob) return;
    // Set before the enable check and the SDK calls, so a run with AdMob disabled or a start that
    // threw is not tried again.
    _isRequestAdmob = true;
    Log::Info("Orrin_LOG AdsManager RequestAdmob");
    if (!IsEnableAdmobAd()) {
        Log::Info("Orrin_LOG AdsManager InitializationAdmob enable false");
        return;
    }
    try {
        const AdConfigData& c = config();
        RequestConfiguration requestConfiguration;
        requestConfiguration.tagForChildDirectedTreatment = c.ForChild;
        requestConfiguration.testDeviceIds = c.IdDeviceTests;
        // Goes before `Initialize`, whose callback sends the first loads, so the child and
        // test-device settings are in place for them.
        sdk().SetRequestConfiguration(requestConfiguration);
        sdk().SetRaiseAdEventsOnMainThread(true);
        // The answer may come after the adapter is destroyed. The weak token is captured by value
        // and checked before `this` is used.
        sdk().Initialize([this, life = life()] {
            if (!life.expired()) OnInitialized();
        });
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin_LOG AdsManager InitializationAdmob Failed! Message: ") + failure.what());
    }
}

void AdmobAdapter::OnInitialized() {
    Log::Info("Orrin_LOG AdsManager InitializationAdmob init");
    _adRequestAdmob = AdRequest{};
    // `CanLoad()` needs this flag, so it is set before the preloads go out.
    sdkStarted_ = true;
    const AdConfigData& c = config();
    // One list covers both banner kinds, so AdMob in `bannerAdsOrder` preloads the normal and the
    // medium banner.
    Preload(OrderHasAdmob(c.bannerAdsOrder()), [this] { banner_.RequestBannerAdmob(); });
    Preload(OrderHasAdmob(c.bannerAdsOrder()), [this] { mediumBanner_.RequestBannerMediumAdmob(); });
    Preload(OrderHasAdmob(c.interstitialAdsOrder()), [this] { interstitial_.RequestInterstitialAdmob(); });
    Preload(OrderHasAdmob(c.rewardAdOrder()), [this] { rewarded_.RequestRewardAdmob(); });
    Preload(OrderHasAdmob(c.rewardInterstitalAdOrder()),
            [this] { rewardedInterstitial_.RequestRewardInterstitialAdmob(); });
    Preload(OrderHasAdmob(c.appOpenAdsOrder()), [this] { appOpen_.RequestAppOpenAdmob(); });
}

bool AdmobAdapter::IsEnableAdmobAd() const {
    const AdmobConfigData* admob = admobConfig();
    return admob && admob->IsEnableAd;
}

const AdConfigData& AdmobAdapter::config() const { return manager_.adConfigData; }

// The pointer leads into the manager's optional and dangles once that is reset; fetch it anew
// instead of storing it.
const AdmobConfigData* AdmobAdapter::admobConfig() const {
    return manager_.adConfigData.admobConfig ? &*manager_.adConfigData.admobConfig : nullptr;
}

AdsSdk& AdmobAdapter::sdk() const { return SdkServices::Of(manager_.gameObject().world()).ads(); }

AdSize AdmobAdapter::BannerSizeOf(EAdBannerSize size, bool medium) const {
    switch (size) {
        case EAdBannerSize::Banner:
            return AdSize::Banner();
        case EAdBannerSize::MediumRectangle:
            return AdSize::MediumRectangle();
        // For the normal slot `SmartBanner` falls out of the switch and gets the adaptive size, as
        // do the sizes without a case.
        case EAdBannerSize::SmartBanner:
            if (medium) return AdSize::SmartBanner();
            break;
        default:
            break;
    }
    return sdk().CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(AdSize::kFullWidth);
}

AdPosition AdmobAdapter::PositionOf(EAdPosition position) {
    // Numbers 0 to 6 are cast straight across, so both enums must agree on them; anything else,
    // such as 7, becomes `Center`.
    const int value = static_cast<int>(position);
    return value >= 0 && value <= 6 ? static_cast<AdPosition>(value) : AdPosition::Center;
}

}  // namespace henstorm
