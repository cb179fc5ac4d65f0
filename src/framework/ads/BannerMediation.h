#pragma once

#include <vector>

#include "framework/ads/EAdNetwork.h"

namespace henstorm {

class AdsManager;

/// The banner and medium-banner operations behind `AdsManager`: both walk the one banner order, only
/// AdMob answers, remove-ads keeps every banner away, and the core's banner placeholder hears of
/// banners shown and hidden. The first loaded banner may show itself (`isShowBannerAd`) until the game
/// has shown or hidden one. Main thread.
class BannerMediation {
public:
    explicit BannerMediation(AdsManager& manager) : manager_(manager) {}

    void SetOrderBannerAds(const std::vector<EBannerAdNetwork>& adNetworks);
    bool IsBannerAdsReady();
    bool ShowBannerAds(const std::vector<EBannerAdNetwork>& adNetworks);
    bool HideBannerAds();
    bool DestroyBannerAds();
    bool IsBannerMediumAdsReady();
    bool ShowBannerMediumAds(const std::vector<EBannerAdNetwork>& adNetworks);
    bool HideBannerMediumAds();
    bool DestroyBannerMediumAds();
    static int GetBannerAdsHeight();
    static int GetBannerAdsWidth();

    bool IsBannerAdReady(EBannerAdNetwork type);
    bool ShowBannerAd(EBannerAdNetwork type);
    bool HideBannerAd(EBannerAdNetwork type);
    bool DestroyBannerAd(EBannerAdNetwork type);
    bool IsBannerMediumAdReady(EBannerAdNetwork type);
    bool ShowBannerMediumAd(EBannerAdNetwork type);
    bool HideBannerMediumAd(EBannerAdNetwork type);
    bool DestroyBannerMediumAd(EBannerAdNetwork type);

    /// A banner loaded: the automatic first show.
    void AdsManager_OnBannerAdLoad(EBannerAdNetwork adNetwork);
    /// The game has shown or hidden a banner at least once.
    bool endShowBannerWhenStart() const { return _endShowBannerWhenStart; }

private:
    void SetActiveShapeBanner(bool value);

    AdsManager& manager_;
    bool _endShowBannerWhenStart = false;
};

}  // namespace henstorm
