/*
 * Brings the advertising up, ties its parts together and takes it down again. Initialization waits
 * for the remote configuration, which may replace the addresses; the ad configuration text is then
 * settled and InitAds starts AdMob. Separately, Start subscribes the manager to its own
 * class-level events, so that what an ad network raises reaches the banner, full-screen and
 * app-open parts, and paid events reach the revenue tracking. The events are static and the
 * handlers capture the instance, so Destroy has to drop the tokens. Remove-ads is answered from a
 * stored flag or a running subscription.
 */
#include "framework/ads/AdsManager.h"

#include "framework/ads/AdLog.h"
#include "framework/ads/AdRevenue.h"
#include "framework/core/OrrinConfigData.h"
#include "framework/core/OrrinCoreManager.h"
#include "framework/purchases/IAPManager.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

AdsManager::AdsManager() = default;
AdsManager::~AdsManager() = default;

void AdsManager::Initialization() {
    Log::Info("Orrin AdsManager Initialization realtimeSinceStartup:" + AdLog::Seconds());
    // The callback captures this, so the token is kept in a member and dropped on Destroy if the
    // configuration has not settled by then.
    configListener_ = OrrinCoreManager::WhenConfigSettled([this](const OrrinConfigData& config, bool ok) {
        OrrinCoreManager_OnDownloadOrrinConfigCompleted(config, ok);
    });
}

void AdsManager::Start() {
    Log::Info("Orrin_LOG AdsManager StartStartStartStart");
    // Subscribed before AdMob is started, so an event raised from there on finds its handlers in
    // place.
    SubscribeOwnHandlers();
    admob_.StartAdmob();
}

void AdsManager::Destroy() {
    Log::Info("Orrin_LOG AdsManager DestroyDestroyDestroy");
    configListener_.Reset();
    // The handlers go before AdMob is taken down, so an event raised during the teardown no longer
    // reaches this object's parts.
    ownHandlers_.clear();
    admob_.DestroyAdmob();
}

// --- configuration ------------------------------------------------------------------------------

void AdsManager::OrrinCoreManager_OnDownloadOrrinConfigCompleted(const OrrinConfigData& configData, bool) {
    Log::Info("Orrin AdsManager OrrinCoreManager_OnDownloadOrrinConfigCompleted realtimeSinceStartup:" +
              AdLog::Seconds());
    configListener_.Reset();  // settled once per run
    // An empty address in the remote configuration keeps the one set in the scene.
    if (!configData.urlConfigAds.empty()) urlFileDataSetting = configData.urlConfigAds;
    if (!configData.urlConfigWebView.empty()) urlWebViewConfig = configData.urlConfigWebView;
    const OrrinCoreManager* core = OrrinCoreManager::Instance();
    // The core's switch decides here, not the success flag, which is not read. With online
    // configuration off, AdMob starts at once on adConfigData as the scene set it, and
    // fileAdConfigDefault is not read. Without a core object the text is settled as usual.
    if (core && !core->IsGetConfigOnline) return InitAds();
    // The reader's result tells the cache whether a text was usable. InitAds runs whichever source
    // is named at the end, so the ads start after the configuration in force has been chosen.
    StartRoutine(cache_.Settle(
        urlFileDataSetting, configData.versionAds, fileAdConfigDefault,
        [this](const std::string& text) { return ReadConfig(text); },
        [this](ModuleConfigCache::Source) { InitAds(); }));
}

bool AdsManager::ReadConfig(const std::string& text) {
    // Parsed into a separate record, so a refused text leaves the configuration in force untouched
    // instead of half replaced.
    AdConfigData read;
    std::string error;
    if (!AdConfigData::Parse(text, read, error)) {
        Log::Warning("Orrin AdsManager ad configuration refused: " + error);
        return false;
    }
    adConfigData = std::move(read);
    return true;
}

void AdsManager::InitAds() {
    // The flag is set before AdMob is started, so a second call, even one made during the start,
    // does nothing.
    if (adsStarted_) return;
    adsStarted_ = true;
    Log::Info("Orrin AdsManager InitAds realtimeSinceStartup:" + AdLog::Seconds());
    admob_.InitializationAdmob();
}

// --- remove-ads ---------------------------------------------------------------------------------

bool AdsManager::IsRemoveAds() {
    // A missing store or purchase manager counts as no. With the stored flag at 0 and a
    // subscription running the answer is true, but the flag is not written, so the answer falls
    // back to false when the subscription ends.
    const SettingsStore* store = SettingsStore::Current();
    if (store && store->GetInt(KeyRemoveAds, 0) != 0) return true;
    const IAPManager* purchases = IAPManager::Instance();
    return purchases && purchases->IsSubscriptionRemoveAdsActive();
}

void AdsManager::SetRemoveAds(bool isRemoveAd) {
    // The flag is stored before the event is raised, so a listener that asks IsRemoveAds sees the
    // new value. Without a store the choice is not kept, yet the event still goes out.
    if (SettingsStore* store = SettingsStore::Current()) store->SetInt(KeyRemoveAds, isRemoveAd ? 1 : 0);
    // Only switching on touches the banners; switching off clears the flag and leaves it to others
    // to show them again. IsRemoveAds can stay true after that if a subscription is running.
    if (isRemoveAd) DestroyBannerAds();
    Log::Info(std::string("@LOG Orrin SetRemoveAds isRemoveAd: ") + AdLog::Bool(isRemoveAd));
    OnRemoveAds.Raise(isRemoveAd);
}

void AdsManager::IAPManager_OnBuyPurchaseSuccessed(const std::string& id, bool, const std::string&) {
    const IAPManager* purchases = IAPManager::Instance();
    const IAPProductInfo* product = purchases ? purchases->GetProductInfoById(id) : nullptr;
    // An unknown product id, or no purchase manager, changes nothing, and neither does a product
    // of another type. The purchase's other two arguments are not read.
    if (product && product->IsTypeRemoveAds()) SetRemoveAds(true);
}

// --- own handlers -------------------------------------------------------------------------------

void AdsManager::SubscribeOwnHandlers() {
    // The tokens are collected in ownHandlers_, which Destroy empties. Running this twice without
    // that would call each handler twice and track the same paid event twice.
    auto& h = ownHandlers_;
    h.push_back(
        OnBannerAdLoad.Subscribe([this](EBannerAdNetwork n) { banners_.AdsManager_OnBannerAdLoad(n); }));
    // Paid events need nothing from the instance, so these handlers capture nothing. The network
    // enumerations differ by ad type, so the value is passed as a plain int and the ad type beside
    // it tells which enumeration it belongs to.
    h.push_back(OnBannerAdPaidEvent.Subscribe([](EBannerAdNetwork n, const AdValue& v) {
        AdRevenue::Track(v, static_cast<int>(n), EAdType::Banner);
    }));
    h.push_back(OnInterstitialAdOpened.Subscribe(
        [this](EInterstitialAdNetwork n) { fullScreen_.AdsManager_OnInterstitialAdOpened(n); }));
    h.push_back(
        OnInterstitialAdClosed.Subscribe([this](EInterstitialAdNetwork n, bool ok, const std::string& e) {
            fullScreen_.AdsManager_OnInterstitialAdClosed(n, ok, e);
        }));
    h.push_back(OnInterstitialAdPaidEvent.Subscribe([](EInterstitialAdNetwork n, const AdValue& v) {
        AdRevenue::Track(v, static_cast<int>(n), EAdType::Interstitial);
    }));
    h.push_back(OnRewardedAdOpened.Subscribe(
        [this](ERewardedAdNetwork n) { fullScreen_.AdsManager_OnRewardedAdOpened(n); }));
    // For AdMob, the type and amount come from the close handler in AdmobRewarded, which sends
    // "adAdmob" and AmountAdsDefault rather than the figures in the SDK's reward.
    h.push_back(
        OnRewardedAdCompleted.Subscribe([this](ERewardedAdNetwork n, const std::string& type, double amount) {
            fullScreen_.AdsManager_OnRewardedAdCompleted(n, type, amount);
        }));
    h.push_back(OnRewardedAdSkiped.Subscribe(
        [this](ERewardedAdNetwork n) { fullScreen_.AdsManager_OnRewardedAdSkiped(n); }));
    h.push_back(OnRewardedAdFailed.Subscribe([this](ERewardedAdNetwork n, const std::string& e) {
        fullScreen_.AdsManager_OnRewardedAdFailed(n, e);
    }));
    h.push_back(OnRewardedAdPaidEvent.Subscribe([](ERewardedAdNetwork n, const AdValue& v) {
        AdRevenue::Track(v, static_cast<int>(n), EAdType::Rewarded);
    }));
    // The AdMob side raises this from its reward callback, before it requests the next ad, so the
    // full-screen part handles the outcome first.
    h.push_back(OnRewardInterstitialAdCompleted.Subscribe([this](ERewardedInterstitialAdNetwork n) {
        fullScreen_.AdsManager_OnRewardInterstitialAdCompleted(n);
    }));
    h.push_back(OnRewardInterstitialAdFailed.Subscribe(
        [this](ERewardedInterstitialAdNetwork n, const std::string& e) {
            fullScreen_.AdsManager_OnRewardInterstitialAdFailed(n, e);
        }));
    h.push_back(OnRewardInterstitialAdSkiped.Subscribe([this](ERewardedInterstitialAdNetwork n) {
        fullScreen_.AdsManager_OnRewardInterstitialAdSkiped(n);
    }));
    h.push_back(
        OnRewardInterstitialAdPaidEvent.Subscribe([](ERewardedInterstitialAdNetwork n, const AdValue& v) {
            AdRevenue::Track(v, static_cast<int>(n), EAdType::RewardInterstitial);
        }));
    h.push_back(
        OnAppOpenOpened.Subscribe([this](EAppOpenAdNetwork n) { appOpen_.AdsManager_OnAppOpenOpened(n); }));
    h.push_back(OnAppOpenClosed.Subscribe(
        [this](EAppOpenAdNetwork n, const std::string& e) { appOpen_.AdsManager_OnAppOpenClosed(n, e); }));
    h.push_back(OnAppOpenAdPaidEvent.Subscribe([](EAppOpenAdNetwork n, const AdValue& v) {
        AdRevenue::Track(v, static_cast<int>(n), EAdType::AppOpen);
    }));
    // The ad type is not fixed for this format: it is worked out from the network.
    h.push_back(OnMRECAdPaidEvent.Subscribe([](EBannerAdNetwork n, const AdValue& v) {
        AdRevenue::Track(v, static_cast<int>(n), AdRevenue::MrecTypeOf(static_cast<int>(n)));
    }));
    // This event belongs to IAPManager and is not in the clearing list below, so the token is what
    // ties the handler to this object's life.
    h.push_back(IAPManager::OnBuyPurchaseSuccessed.Subscribe(
        [this](const std::string& id, bool modeTest, const std::string& receipt) {
            IAPManager_OnBuyPurchaseSuccessed(id, modeTest, receipt);
        }));
}

// The arguments are taken by value because a coroutine outlives the call that starts it; a
// reference could dangle by the time the wait ends. A delay of 0 or -1 resumes on the next frame,
// 2.5 after two and a half seconds. An empty callback is allowed and makes this a plain wait.
Routine AdsManager::IEWaitForSeconds(float delay, std::function<void()> callBack) {
    if (delay <= 0)
        co_await NextFrame{};
    else
        co_await WaitSeconds{delay};
    if (callBack) callBack();
}

HENSTORM_CLASS_STATICS(AdsManager, [] {
    // Static events keep their listeners when an instance goes, so they are emptied together here.
    // A new class-level event needs its own line, or its old listeners would stay subscribed after
    // the statics are reset.
    AdsManager::OnRemoveAds.Clear();
    AdsManager::OnRewardedAdCompleted.Clear();
    AdsManager::OnRewardedAdSkiped.Clear();
    AdsManager::OnRewardedAdFailed.Clear();
    AdsManager::OnRewardedAdFailedToLoad.Clear();
    AdsManager::OnRewardedAdLoaded.Clear();
    AdsManager::OnRewardedAdOpened.Clear();
    AdsManager::OnRewardedAdLeftApplication.Clear();
    AdsManager::OnRewardedAdClick.Clear();
    AdsManager::OnRewardedAdPaidEvent.Clear();
    AdsManager::OnRewardInterstitialAdCompleted.Clear();
    AdsManager::OnRewardInterstitialAdSkiped.Clear();
    AdsManager::OnRewardInterstitialAdFailed.Clear();
    AdsManager::OnRewardInterstitialAdPaidEvent.Clear();
    AdsManager::OnVideodAdCompleted.Clear();
    AdsManager::OnVideodAdFailed.Clear();
    AdsManager::OnVideodAdPaidEvent.Clear();
    AdsManager::OnInterstitialAdClosed.Clear();
    AdsManager::OnInterstitialAdFailedToLoad.Clear();
    AdsManager::OnInterstitialAdLeftApplication.Clear();
    AdsManager::OnInterstitialAdLoaded.Clear();
    AdsManager::OnInterstitialAdOpened.Clear();
    AdsManager::OnInterstitialAdClick.Clear();
    AdsManager::OnInterstitialAdPaidEvent.Clear();
    AdsManager::OnBannerAdLoad.Clear();
    AdsManager::OnBannerAdClosed.Clear();
    AdsManager::OnBannerAdOpened.Clear();
    AdsManager::OnBannerAdFailedToLoad.Clear();
    AdsManager::OnBannerAdLeftApplication.Clear();
    AdsManager::OnBannerAdPaidEvent.Clear();
    AdsManager::OnBannerAdClick.Clear();
    AdsManager::OnMRECAdPaidEvent.Clear();
    AdsManager::OnAppOpenOpened.Clear();
    AdsManager::OnAppOpenClosed.Clear();
    AdsManager::OnAppOpenAdPaidEvent.Clear();
    AdsManager::OnAppOpenClick.Clear();
    AdsManager::OnAppStateChanged.Clear();
})

HENSTORM_REGISTER_COMPONENT(AdsManager, [](ComponentDeclaration<AdsManager>& d) {
    // The strings are the names the fields are declared under, separate from the C++ members. If a
    // member is renamed, its string should stay as it is so that existing scene data still
    // matches.
    d.Field("urlFileDataSetting", &AdsManager::urlFileDataSetting);
    d.Field("fileAdConfigDefault", &AdsManager::fileAdConfigDefault);
    // Declared as scene data as well, which gives InitAds values to start with when no text is
    // read.
    d.Field("adConfigData", &AdsManager::adConfigData);
    d.Field("urlWebViewConfig", &AdsManager::urlWebViewConfig);
    d.Field("webViewConfigAsset", &AdsManager::webViewConfigAsset);
    d.Field("textWebViewDataDefault", &AdsManager::textWebViewDataDefault);
    d.Field("webViewScrollController", &AdsManager::webViewScrollController);
    d.Field("bannerWebViewTF", &AdsManager::bannerWebViewTF);
    d.Field("scaleBannerWebView", &AdsManager::scaleBannerWebView);
    d.Field("urlAppStoreSite", &AdsManager::urlAppStoreSite);
    d.Field("urlAppStoreLookup", &AdsManager::urlAppStoreLookup);
    // Just these cross-promotion calls are declared by name, and none of them takes an argument;
    // the other operations are reached from C++ through the instance.
    d.Method("InitWebViewScroll", &AdsManager::InitWebViewScroll);
    d.Method("LoadWebViewScroll", &AdsManager::LoadWebViewScroll);
    d.Method("ShowInterstitialWebView", &AdsManager::ShowInterstitialWebView);
    d.Method("ShowBannerWebView", &AdsManager::ShowBannerWebView);
    d.Method("HideBannerWebView", &AdsManager::HideBannerWebView);
})

}  // namespace henstorm
