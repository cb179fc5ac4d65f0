#pragma once

#include <vector>

#include "framework/ads/EAdNetwork.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// One ordered network list per ad type: the first entry is tried first, entries may repeat, and an
/// empty list means the ad type is never served. Banners and medium banners share `bannerAdsOrder`.
struct AdOrderData {
    std::vector<ERewardedAdNetwork> rewardAdOrder{ERewardedAdNetwork::AdMob, ERewardedAdNetwork::UnityAds,
                                                  ERewardedAdNetwork::Vungle};
    std::vector<ERewardedInterstitialAdNetwork> rewardInterstitalAdOrder{
        ERewardedInterstitialAdNetwork::AdMob};
    std::vector<EInterstitialAdNetwork> interstitialAdsOrder{EInterstitialAdNetwork::AdMob,
                                                             EInterstitialAdNetwork::UnityAds};
    std::vector<EVideoAdNetwork> videoAdsOrder{EVideoAdNetwork::UnityAds};
    std::vector<EBannerAdNetwork> bannerAdsOrder{EBannerAdNetwork::AdMob};
    std::vector<EAppOpenAdNetwork> appOpenAdsOrder{EAppOpenAdNetwork::AdMob};
};
HENSTORM_JSON_RECORD(AdOrderData, rewardAdOrder, rewardInterstitalAdOrder, interstitialAdsOrder,
                     videoAdsOrder, bannerAdsOrder, appOpenAdsOrder)

}  // namespace henstorm
