#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ads/AdOrderData.h"
#include "framework/ads/AdmobConfigData.h"
#include "framework/ads/EAdBannerSize.h"
#include "framework/ads/EAdPosition.h"
#include "framework/ads/EAdType.h"
#include "framework/ads/UnservedAdNetworkConfigs.h"

namespace henstorm {

/// The ad configuration: test mode, banner places and sizes, the network order of every ad type, the
/// AdMob ids, interstitial spacing, load retries and what shows on return from the background. Fields
/// are named after their JSON members. Owned by `AdsManager`, which replaces it whole when a text is
/// read; see docs/ads.md for the limits a text from the network is held to.
struct AdConfigData {
    /// Interstitials and rewarded ads report success without any ad.
    bool IsTestAds = false;
    /// False: interstitials are never ready (no other type reads it).
    bool IsEnableAds = true;
    /// Registered with the ad SDK as test devices.
    std::vector<std::string> IdDeviceTests{"id01", "id02"};
    EAdPosition AdPosition = EAdPosition::Bottom;  // not read
    EAdPosition AdBannerPosition = EAdPosition::Bottom;
    EAdBannerSize AdBannerSize = EAdBannerSize::Adaptive;
    EAdPosition AdBannerMediumPosition = EAdPosition::Bottom;
    EAdBannerSize AdBannerMediumSize = EAdBannerSize::MediumRectangle;
    int AppOpenOrientation = 5;  // not read
    /// `Interstitial` or `AppOpen` is tried on return from the background; anything else shows nothing.
    EAdType AdShowBackApp = EAdType::AppOpen;
    /// The orders every waterfall walks; absent: every ad type has an empty order.
    std::optional<AdOrderData> adOrderAndroid;
    std::optional<AdOrderData> adOrderIos;  // not read
    /// Tag ad requests as child-directed.
    bool ForChild = false;
    std::optional<VoskAdColonyConfigData> adColonyConfigData;
    /// Absent: AdMob serves nothing.
    std::optional<AdmobConfigData> admobConfig;
    std::optional<UnityAdConfigData> unityAdConfig;
    std::optional<VungleConfigData> vungleConfig;
    std::optional<FacebookAdConfigData> facebookAdConfig;
    std::optional<VoskChartboostConfigData> chartboostConfigData;
    std::optional<VoskMopubConfigComponent> mopubConfigComponent;
    std::optional<VoskIronSourceComponent> ironSourceComp;
    std::optional<VoskAppLovinAdComponent> applovinComponent;
    /// Ready show calls needed since the last interstitial shown before the next one shows.
    int counterIntervalShowInterstitial = 1;
    /// Seconds since the last interstitial closed before the next one may show.
    int timeIntervalInterstitial = 15;
    /// Show the banner by itself when the first banner has loaded.
    bool isShowBannerAd = false;
    /// Seconds before a failed load is tried again.
    int timeDelayRequestAd = 15;
    /// Seconds in the background before an ad is shown on return.
    int timeResumAppOpenAds = 10;
    /// Loads in a row without success after which interstitials and rewarded ads stop; 0 or less: no cap.
    int maxRequestAdIfFail = -1;

    // The orders of `adOrderAndroid`; an absent record reads as empty lists.
    const std::vector<ERewardedAdNetwork>& rewardAdOrder() const;
    const std::vector<ERewardedInterstitialAdNetwork>& rewardInterstitalAdOrder() const;
    const std::vector<EInterstitialAdNetwork>& interstitialAdsOrder() const;
    const std::vector<EVideoAdNetwork>& videoAdsOrder() const;
    const std::vector<EBannerAdNetwork>& bannerAdsOrder() const;
    const std::vector<EAppOpenAdNetwork>& appOpenAdsOrder() const;
    /// The record the order setters write into, made with the default lists when absent.
    AdOrderData& androidOrders();

    int timeDelayRequestAdReward() const { return timeDelayRequestAd; }
    int timeDelayRequestAdBanner() const { return timeDelayRequestAd; }
    int timeDelayRequestAdFull() const { return timeDelayRequestAd; }
    int timeDelayRequestRI() const { return timeDelayRequestAd; }

    /// A positive `value` becomes the interval (logged); anything else changes nothing.
    void SetTimeIntervalInterstitial(int value);

    /// Reads an ad configuration text, which may come from the network: within the limits of a remote
    /// text, every member of its type, unknown networks and enumeration values skipped with a log line,
    /// intervals clamped. False with one line naming the member otherwise, and `out` is unchanged.
    static bool Parse(std::string_view text, AdConfigData& out, std::string& error);
};

}  // namespace henstorm
