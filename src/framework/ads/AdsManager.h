#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ads/AdConfigData.h"
#include "framework/ads/AdStats.h"
#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AppOpenGuard.h"
#include "framework/ads/AppOpenMediation.h"
#include "framework/ads/BannerMediation.h"
#include "framework/ads/EAdNetwork.h"
#include "framework/ads/EAdType.h"
#include "framework/ads/FullScreenMediation.h"
#include "framework/ads/UIWebViewScrollController.h"
#include "framework/ads/WebViewAds.h"
#include "framework/core/ModuleConfigCache.h"
#include "framework/core/SingletonMonoDontDestroy.h"
#include "platform/engine/Event.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/scene/TextAsset.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

struct OrrinConfigData;

/// The one door to advertisements: for every ad type it sets the network order, answers whether an ad is
/// ready and shows one, walking the order of the ad configuration (only AdMob is served; every other
/// network answers not ready). It keeps interstitial spacing, the remove-ads state and the app-open
/// guard, and announces every outcome through its class-level events. Lives under the framework's core
/// object for the whole run. See docs/ads.md. Main thread.
class AdsManager : public SingletonMonoDontDestroy<AdsManager> {
public:
    // Callbacks of the callers of the show operations.
    using InterstitialCloseHandler = std::function<void(EInterstitialAdNetwork, bool success)>;
    using RewardHandler = std::function<void(ERewardedAdNetwork)>;
    using RewardInterstitialHandler = std::function<void(ERewardedInterstitialAdNetwork)>;

    // Class-level events; raising needs no listener. "Never" marks the ones nothing here raises.
    static inline Event<bool> OnRemoveAds;
    static inline Event<ERewardedAdNetwork, const std::string& /*type*/, double /*amount*/>
        OnRewardedAdCompleted;
    static inline Event<ERewardedAdNetwork> OnRewardedAdSkiped;
    static inline Event<ERewardedAdNetwork, const std::string& /*error*/> OnRewardedAdFailed;
    static inline Event<ERewardedAdNetwork, const std::string& /*error*/> OnRewardedAdFailedToLoad;
    static inline Event<ERewardedAdNetwork> OnRewardedAdLoaded;
    static inline Event<ERewardedAdNetwork> OnRewardedAdOpened;
    static inline Event<ERewardedAdNetwork> OnRewardedAdLeftApplication;  // never
    static inline Event<ERewardedAdNetwork> OnRewardedAdClick;
    static inline Event<ERewardedAdNetwork, const AdValue&> OnRewardedAdPaidEvent;
    static inline Event<ERewardedInterstitialAdNetwork> OnRewardInterstitialAdCompleted;
    static inline Event<ERewardedInterstitialAdNetwork> OnRewardInterstitialAdSkiped;  // never
    static inline Event<ERewardedInterstitialAdNetwork, const std::string& /*error*/>
        OnRewardInterstitialAdFailed;
    static inline Event<ERewardedInterstitialAdNetwork, const AdValue&> OnRewardInterstitialAdPaidEvent;
    static inline Event<EVideoAdNetwork> OnVideodAdCompleted;                  // never
    static inline Event<EVideoAdNetwork> OnVideodAdFailed;                     // never
    static inline Event<EVideoAdNetwork, const AdValue&> OnVideodAdPaidEvent;  // never
    static inline Event<EInterstitialAdNetwork, bool /*success*/, const std::string& /*error*/>
        OnInterstitialAdClosed;
    static inline Event<EInterstitialAdNetwork, const std::string& /*error*/> OnInterstitialAdFailedToLoad;
    static inline Event<EInterstitialAdNetwork> OnInterstitialAdLeftApplication;  // never
    static inline Event<EInterstitialAdNetwork> OnInterstitialAdLoaded;
    static inline Event<EInterstitialAdNetwork> OnInterstitialAdOpened;
    static inline Event<EInterstitialAdNetwork> OnInterstitialAdClick;
    static inline Event<EInterstitialAdNetwork, const AdValue&> OnInterstitialAdPaidEvent;
    static inline Event<EBannerAdNetwork> OnBannerAdLoad;
    static inline Event<EBannerAdNetwork> OnBannerAdClosed;           // never
    static inline Event<EBannerAdNetwork> OnBannerAdOpened;           // never
    static inline Event<EBannerAdNetwork> OnBannerAdFailedToLoad;     // never
    static inline Event<EBannerAdNetwork> OnBannerAdLeftApplication;  // never
    static inline Event<EBannerAdNetwork, const AdValue&> OnBannerAdPaidEvent;
    static inline Event<EBannerAdNetwork> OnBannerAdClick;
    static inline Event<EBannerAdNetwork, const AdValue&> OnMRECAdPaidEvent;  // never
    static inline Event<EAppOpenAdNetwork> OnAppOpenOpened;
    static inline Event<EAppOpenAdNetwork, const std::string& /*error*/> OnAppOpenClosed;
    static inline Event<EAppOpenAdNetwork, const AdValue&> OnAppOpenAdPaidEvent;
    static inline Event<EAppOpenAdNetwork> OnAppOpenClick;
    static inline Event<bool /*paused*/, EAdType /*shown on return*/> OnAppStateChanged;

    /// The settings store's keys: the cached configuration text, its version, remove-ads.
    static constexpr const char* NameFileAdsInfo = "AdsInfo.txt";
    static constexpr const char* KeyVersionAdsConfig = "VERSION_ADS_CONFIG";
    static constexpr const char* KeyRemoveAds = "Orrin_RemoveAds";

    // Scene data.
    /// Address of the ad configuration text; the remote configuration's `urlConfigAds` replaces it.
    std::string urlFileDataSetting;
    /// The built-in configuration text, the fetch's fallback.
    const TextAsset* fileAdConfigDefault = nullptr;
    /// The configuration in force, replaced whole when a text is read.
    AdConfigData adConfigData;

    // Scene data of the cross-promotion (docs/ads.md).
    /// Address of its configuration; the remote configuration's `urlConfigWebView` replaces it.
    std::string urlWebViewConfig;
    /// The built-in configuration and application list, used when a fetch brings nothing that reads.
    const TextAsset* webViewConfigAsset = nullptr;
    const TextAsset* textWebViewDataDefault = nullptr;
    /// The panel, and the holder of the banner row; either may be absent.
    ComponentRef<UIWebViewScrollController> webViewScrollController;
    ObjectRef bannerWebViewTF;
    float scaleBannerWebView = 0.75f;
    /// A row whose preview address holds `urlAppStoreSite` takes its icon from the App Store's lookup
    /// service at `urlAppStoreLookup`; both empty (the default) looks nothing up.
    std::string urlAppStoreSite;
    std::string urlAppStoreLookup;

    AdsManager();
    ~AdsManager() override;

    // Configuration (docs/ads.md).
    void OrrinCoreManager_OnDownloadOrrinConfigCompleted(const OrrinConfigData& configData, bool success);
    /// Starts the ad service with the configuration in force; once per run, after it is settled.
    void InitAds();
    /// Whether the configuration has been settled and `InitAds` ran.
    bool adsStarted() const { return adsStarted_; }

    // Remove-ads.
    /// The stored flag, or a running remove-ads subscription; needs no manager.
    static bool IsRemoveAds();
    void SetRemoveAds(bool isRemoveAd);
    void RemoveAds(bool value) { SetRemoveAds(value); }
    void IAPManager_OnBuyPurchaseSuccessed(const std::string& id, bool modeTest, const std::string& receipt);

    // Interstitials.
    void SetOrderInterstitialAds(const std::vector<EInterstitialAdNetwork>& adNetworks) {
        fullScreen_.SetOrderInterstitialAds(adNetworks);
    }
    bool IsInterstitialAdsReady(bool isRequestIfFailed) {
        return fullScreen_.IsInterstitialAdsReady(isRequestIfFailed);
    }
    /// Shows one if spacing allows; `onInterstitialClose` hears the outcome (at once when none shows, else
    /// when it closes). `locationId` and `isCheck` are not read.
    bool ShowInterstitialAds(int adsInterval = -1, InterstitialCloseHandler onInterstitialClose = {},
                             const std::string& locationId = "",
                             const std::vector<EInterstitialAdNetwork>& adNetworks = {},
                             bool isCheck = false) {
        return fullScreen_.ShowInterstitialAds(adsInterval, std::move(onInterstitialClose), locationId,
                                               adNetworks, isCheck);
    }
    bool IsInterstitialAdReady(EInterstitialAdNetwork adsType, bool isRequestIfFailed) {
        return fullScreen_.IsInterstitialAdReady(adsType, isRequestIfFailed);
    }
    bool ShowInterstitialAd(EInterstitialAdNetwork adsType) {
        return fullScreen_.ShowInterstitialAd(adsType);
    }

    // Rewarded ads.
    void SetOrderRewardAds(const std::vector<ERewardedAdNetwork>& rewardedAdNetworks) {
        fullScreen_.SetOrderRewardAds(rewardedAdNetworks);
    }
    /// Screens poll with false (no load starts); buttons ask with true when pressed.
    bool IsRewardAdsReady(bool isRequestIfFailed) { return fullScreen_.IsRewardAdsReady(isRequestIfFailed); }
    bool IsRewardAdsReady(ERewardedAdNetwork adsType, bool isRequestIfFailed) {
        return fullScreen_.IsRewardAdsReady(adsType, isRequestIfFailed);
    }
    /// The outcome comes through the events and the given callbacks (absent ones are skipped).
    bool ShowRewardAds(RewardHandler onCompleted = {}, RewardHandler onFailed = {},
                       RewardHandler onSkiped = {}) {
        return fullScreen_.ShowRewardAds(std::move(onCompleted), std::move(onFailed), std::move(onSkiped));
    }
    bool ShowRewardAd(ERewardedAdNetwork adsType) { return fullScreen_.ShowRewardAd(adsType); }

    // Rewarded interstitials.
    void SetOrderRewardInterstitialAds(const std::vector<ERewardedInterstitialAdNetwork>& orders) {
        fullScreen_.SetOrderRewardInterstitialAds(orders);
    }
    bool IsRewardInterstitialAdsReady() { return fullScreen_.IsRewardInterstitialAdsReady(); }
    bool IsRewardInterstitialAdReady(ERewardedInterstitialAdNetwork adsType) {
        return fullScreen_.IsRewardInterstitialAdReady(adsType);
    }
    bool ShowRewardInterstitialAds(RewardInterstitialHandler onCompleted = {},
                                   RewardInterstitialHandler onFailed = {},
                                   RewardInterstitialHandler onSkiped = {}) {
        return fullScreen_.ShowRewardInterstitialAds(std::move(onCompleted), std::move(onFailed),
                                                     std::move(onSkiped));
    }
    bool ShowRewardInterstitialAd(ERewardedInterstitialAdNetwork adsType) {
        return fullScreen_.ShowRewardInterstitialAd(adsType);
    }

    // Video ads: no network serves them.
    bool IsVideoAdsReady() { return false; }
    bool IsVideoAdReady(EVideoAdNetwork) { return false; }
    bool ShowVideoAds() { return fullScreen_.ShowVideoAds(); }
    bool ShowVideoAd(EVideoAdNetwork) { return false; }

    // Banners and medium banners (one order for both).
    void SetOrderBannerAds(const std::vector<EBannerAdNetwork>& adNetworks) {
        banners_.SetOrderBannerAds(adNetworks);
    }
    bool IsBannerAdsReady() { return banners_.IsBannerAdsReady(); }
    /// The banner view (AdMob's, the one network served) has loaded an ad, so a show puts it on screen
    /// rather than asking for a new one.
    bool IsBannerAdsLoaded() { return admob_.banner().loaded(); }
    bool ShowBannerAds(const std::vector<EBannerAdNetwork>& adNetworks = {}) {
        return banners_.ShowBannerAds(adNetworks);
    }
    bool HideBannerAds() { return banners_.HideBannerAds(); }
    bool DestroyBannerAds() { return banners_.DestroyBannerAds(); }
    void SetOrderBannerAdsMedium(const std::vector<EBannerAdNetwork>&) {}
    bool IsBannerMediumAdsReady() { return banners_.IsBannerMediumAdsReady(); }
    bool ShowBannerMediumAds(const std::vector<EBannerAdNetwork>& adNetworks = {}) {
        return banners_.ShowBannerMediumAds(adNetworks);
    }
    bool HideBannerMediumAds() { return banners_.HideBannerMediumAds(); }
    bool DestroyBannerMediumAds() { return banners_.DestroyBannerMediumAds(); }
    /// 32 up to 400 screen pixels high, 50 up to 720, else 90.
    int GetBannerAdsHeight() const { return BannerMediation::GetBannerAdsHeight(); }
    int GetBannerAdsWidth() const { return BannerMediation::GetBannerAdsWidth(); }
    bool IsBannerAdReady(EBannerAdNetwork type) { return banners_.IsBannerAdReady(type); }
    bool ShowBannerAd(EBannerAdNetwork type) { return banners_.ShowBannerAd(type); }
    bool HideBannerAd(EBannerAdNetwork type) { return banners_.HideBannerAd(type); }
    bool DestroyBannerAd(EBannerAdNetwork type) { return banners_.DestroyBannerAd(type); }
    bool IsBannerMediumAdReady(EBannerAdNetwork type) { return banners_.IsBannerMediumAdReady(type); }
    bool ShowBannerMediumAd(EBannerAdNetwork type) { return banners_.ShowBannerMediumAd(type); }
    bool HideBannerMediumAd(EBannerAdNetwork type) { return banners_.HideBannerMediumAd(type); }
    bool DestroyBannerMediumAd(EBannerAdNetwork type) { return banners_.DestroyBannerMediumAd(type); }

    // App-open ads and the return from the background.
    void SetOrderAppOpenAds(const std::vector<EAppOpenAdNetwork>& adNetworks) {
        appOpen_.SetOrderAppOpenAds(adNetworks);
    }
    void SetTimeIntervalAppOpenAds(int adsInterval) { appOpen_.SetTimeIntervalAppOpenAds(adsInterval); }
    /// Remove-ads, the guard and a held AdMob app-open ad (the splash asks).
    bool IsAppOpenAdsReady() { return appOpen_.IsAppOpenAdsReady(); }
    bool IsAppOpenAdReady(EAppOpenAdNetwork adNetwork) { return appOpen_.IsAppOpenAdReady(adNetwork); }
    bool ShowAppOpenAds(int adsInterval = -1, const std::vector<EAppOpenAdNetwork>& adNetworks = {}) {
        return appOpen_.ShowAppOpenAds(adsInterval, adNetworks);
    }
    bool ShowAppOpenAd(EAppOpenAdNetwork adsType) { return appOpen_.ShowAppOpenAd(adsType); }
    void OnApplicationPause(bool pauseStatus) override { appOpen_.OnApplicationPause(pauseStatus); }

    // Cross-promotion: house ads for the maker's other applications (a banner row and a panel).
    void InitWebViewScroll() { webView_.InitWebViewScroll(); }
    void LoadWebViewScroll() { webView_.LoadWebViewScroll(); }
    void LoadFileDataWebView() { webView_.LoadFileDataWebView(); }
    bool ShowInterstitialWebView() { return webView_.ShowInterstitialWebView(); }
    bool IsBannerWebViewReady() const { return webView_.IsBannerWebViewReady(); }
    bool ShowBannerWebView() { return webView_.ShowBannerWebView(); }
    bool HideBannerWebView() { return webView_.HideBannerWebView(); }
    void RowAppControllerBanner_OnDownload() { webView_.RowAppControllerBanner_OnDownload(); }
    WebViewAds& webView() { return webView_; }

    /// Opens or closes the app-open guard (closing at once, reopening 0.25 s of real time later).
    void CanShowAppOpen(bool value) { guard_.Set(value); }
    bool canShowAppOpen() const { return guard_.open(); }

    void TimeScaleOn() {}
    void TimeScaleOff() {}
    /// Waits one frame (`delay` <= 0) or `delay` seconds of game time, then calls `callBack`.
    Routine IEWaitForSeconds(float delay, std::function<void()> callBack);
    bool IsEnalbleAds() const { return adConfigData.IsEnableAds; }

    AdmobAdapter& admob() { return admob_; }
    const AdStats& stats() const { return stats_; }
    AdStats& stats() { return stats_; }

    void Start() override;

protected:
    void Initialization() override;
    void Destroy() override;

private:
    /// Reads a configuration text into the record in force; false (logged) when it does not read.
    bool ReadConfig(const std::string& text);
    void SubscribeOwnHandlers();

    FullScreenMediation fullScreen_{*this};
    BannerMediation banners_{*this};
    AppOpenMediation appOpen_{*this};
    WebViewAds webView_{*this};
    AppOpenGuard guard_;
    AdmobAdapter admob_{*this};
    AdStats stats_;
    ModuleConfigCache cache_{NameFileAdsInfo, KeyVersionAdsConfig};
    EventToken configListener_;
    std::vector<EventToken> ownHandlers_;
    bool adsStarted_ = false;
};

}  // namespace henstorm
