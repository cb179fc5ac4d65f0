// How scene files write the ad configuration set on `AdsManager`: the same member names as the
// configuration text. The settings of networks that are not served are left to the text.

#include "framework/ads/AdConfigData.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

// Each order list has its own network enum, so each gets its own table of names below, and a name
// counts only for the lists whose table holds it. `Vungle`, for example, is listed for rewarded
// ads alone. A network added to one of these enums needs an entry here before a scene can write it
// by name.
HENSTORM_REGISTER_RECORD(AdOrderData, [](RecordDeclaration<AdOrderData>& d) {
    d.Field("rewardAdOrder", &AdOrderData::rewardAdOrder);
    // The spelling of this key is part of the file format: `HasOrders` and `ReadOrders` look up
    // the same letters, so changing it in one place would split scenes from the configuration
    // text.
    d.Field("rewardInterstitalAdOrder", &AdOrderData::rewardInterstitalAdOrder);
    d.Field("interstitialAdsOrder", &AdOrderData::interstitialAdsOrder);
    d.Field("videoAdsOrder", &AdOrderData::videoAdsOrder);
    d.Field("bannerAdsOrder", &AdOrderData::bannerAdsOrder);
    d.Field("appOpenAdsOrder", &AdOrderData::appOpenAdsOrder);
    // The names cover the default rewarded order of `AdOrderData` (AdMob, UnityAds, Vungle) and
    // add `Applovin` and `None`.
    d.Enum<ERewardedAdNetwork>({{"None", ERewardedAdNetwork::None},
                                {"AdMob", ERewardedAdNetwork::AdMob},
                                {"UnityAds", ERewardedAdNetwork::UnityAds},
                                {"Vungle", ERewardedAdNetwork::Vungle},
                                {"Applovin", ERewardedAdNetwork::Applovin}});
    d.Enum<ERewardedInterstitialAdNetwork>(
        {{"None", ERewardedInterstitialAdNetwork::None}, {"AdMob", ERewardedInterstitialAdNetwork::AdMob}});
    d.Enum<EInterstitialAdNetwork>({{"None", EInterstitialAdNetwork::None},
                                    {"AdMob", EInterstitialAdNetwork::AdMob},
                                    {"UnityAds", EInterstitialAdNetwork::UnityAds},
                                    {"Applovin", EInterstitialAdNetwork::Applovin}});
    d.Enum<EVideoAdNetwork>({{"None", EVideoAdNetwork::None},
                             {"AdMob", EVideoAdNetwork::AdMob},
                             {"UnityAds", EVideoAdNetwork::UnityAds}});
    // Medium banners draw on `bannerAdsOrder` too, so this table serves both.
    d.Enum<EBannerAdNetwork>({{"None", EBannerAdNetwork::None},
                              {"AdMob", EBannerAdNetwork::AdMob},
                              {"UnityAds", EBannerAdNetwork::UnityAds},
                              {"Applovin", EBannerAdNetwork::Applovin}});
    d.Enum<EAppOpenAdNetwork>({{"None", EAppOpenAdNetwork::None},
                               {"AdMob", EAppOpenAdNetwork::AdMob},
                               {"Applovin", EAppOpenAdNetwork::Applovin}});
})

HENSTORM_REGISTER_RECORD(VoskAdmobAppInfo, [](RecordDeclaration<VoskAdmobAppInfo>& d) {
    d.Field("AppId", &VoskAdmobAppInfo::AppId);
    d.Field("AppOpenId", &VoskAdmobAppInfo::AppOpenId);
    d.Field("BannerId", &VoskAdmobAppInfo::BannerId);
    d.Field("BannerMediumId", &VoskAdmobAppInfo::BannerMediumId);
    d.Field("InterstitialId", &VoskAdmobAppInfo::InterstitialId);
    d.Field("RewardId", &VoskAdmobAppInfo::RewardId);
    d.Field("RewardInterstitialId", &VoskAdmobAppInfo::RewardInterstitialId);
})

HENSTORM_REGISTER_RECORD(AdmobConfigData, [](RecordDeclaration<AdmobConfigData>& d) {
    d.Field("IsEnableAd", &AdmobConfigData::IsEnableAd);
    d.Field("IsHideWhenRequest", &AdmobConfigData::IsHideWhenRequest);
    d.Field("AndroidAppInfos", &AdmobConfigData::AndroidAppInfos);
})

HENSTORM_REGISTER_RECORD(AdConfigData, [](RecordDeclaration<AdConfigData>& d) {
    // Only part of the record is declared: `AdPosition`, `AppOpenOrientation` and `adOrderIos`,
    // for instance, are read from the text by `ReadAll` but have no field here. A new member that
    // both sources should carry has to be added in both places.
    d.Field("IsTestAds", &AdConfigData::IsTestAds);
    d.Field("IsEnableAds", &AdConfigData::IsEnableAds);
    d.Field("IdDeviceTests", &AdConfigData::IdDeviceTests);
    d.Field("AdBannerPosition", &AdConfigData::AdBannerPosition);
    d.Field("AdBannerSize", &AdConfigData::AdBannerSize);
    d.Field("AdBannerMediumPosition", &AdConfigData::AdBannerMediumPosition);
    d.Field("AdBannerMediumSize", &AdConfigData::AdBannerMediumSize);
    d.Field("AdShowBackApp", &AdConfigData::AdShowBackApp);
    // The order lists sit inside this nested record. Writing them at the top level works for the
    // text reader alone, as no such keys are declared here.
    d.Field("adOrderAndroid", &AdConfigData::adOrderAndroid);
    d.Field("ForChild", &AdConfigData::ForChild);
    d.Field("admobConfig", &AdConfigData::admobConfig);
    // This and the interval fields are declared without a range; the clamping to the
    // `AdConfigReader` limits is done by `ReadClamped` while reading text.
    d.Field("counterIntervalShowInterstitial", &AdConfigData::counterIntervalShowInterstitial);
    d.Field("timeIntervalInterstitial", &AdConfigData::timeIntervalInterstitial);
    d.Field("isShowBannerAd", &AdConfigData::isShowBannerAd);
    d.Field("timeDelayRequestAd", &AdConfigData::timeDelayRequestAd);
    d.Field("timeResumAppOpenAds", &AdConfigData::timeResumAppOpenAds);
    d.Field("maxRequestAdIfFail", &AdConfigData::maxRequestAdIfFail);
    d.Enum<EAdPosition>({{"Top", EAdPosition::Top},
                         {"Bottom", EAdPosition::Bottom},
                         {"TopLeft", EAdPosition::TopLeft},
                         {"TopRight", EAdPosition::TopRight},
                         {"BottomLeft", EAdPosition::BottomLeft},
                         {"BottomRight", EAdPosition::BottomRight},
                         {"Center", EAdPosition::Center},
                         {"CenterLeft", EAdPosition::CenterLeft},
                         {"CenterRight", EAdPosition::CenterRight}});
    // A shorter list than `kSizes` in the text reader, which also knows `None`, `Standard`,
    // `AnchoredAdaptive`, `IABBanner` and `Leaderboard`. `AdmobAdapter::BannerSizeOf` has a case
    // for each of these names but `Adaptive`, which takes its fallback, the full-width adaptive
    // size.
    d.Enum<EAdBannerSize>({{"SmartBanner", EAdBannerSize::SmartBanner},
                           {"Banner", EAdBannerSize::Banner},
                           {"MediumRectangle", EAdBannerSize::MediumRectangle},
                           {"Adaptive", EAdBannerSize::Adaptive}});
    // `AdShowBackApp` is the field above that holds this type. The text reader takes more names
    // for it, those in `kAdTypes`.
    d.Enum<EAdType>(
        {{"None", EAdType::None}, {"Interstitial", EAdType::Interstitial}, {"AppOpen", EAdType::AppOpen}});
})

}  // namespace henstorm
