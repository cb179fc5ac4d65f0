/*
 * Shows, hides and destroys banners and medium banners by walking the configured banner order and
 * handing each network to a per-network method, where anything but AdMob gets false. Showing
 * begins by hiding, so it starts from a clean state whatever was up before. Show and hide calls
 * set _endShowBannerWhenStart, which stops the load handler from showing a banner by itself. The
 * core's placeholder follows ordinary banners only; the medium ones leave it alone.
 */
#include "framework/ads/BannerMediation.h"

#include <exception>

#include "framework/ads/AdWalk.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/OrrinCoreManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"

namespace henstorm {
namespace {

void LogFailure(const char* text, const std::exception& failure) {
    Log::Info(std::string(text) + failure.what());
}

}  // namespace

void BannerMediation::SetOrderBannerAds(const std::vector<EBannerAdNetwork>& adNetworks) {
    // Both banner kinds read this order, and a new list stays in force after the call. An empty
    // list changes nothing.
    if (!adNetworks.empty()) manager_.adConfigData.androidOrders().bannerAdsOrder = adNetworks;
}

bool BannerMediation::IsBannerAdsReady() {
    // The walk yields the first network that answers true, so a value means that some banner is
    // ready.
    return AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder,
                  [this](EBannerAdNetwork network) { return IsBannerAdReady(network); })
        .has_value();
}

bool BannerMediation::ShowBannerAds(const std::vector<EBannerAdNetwork>& adNetworks) {
    // Set before anything can refuse or throw, so even a show turned down by remove-ads ends the
    // automatic first show.
    _endShowBannerWhenStart = true;
    try {
        SetOrderBannerAds(adNetworks);
        // Runs after the order is set, so the hide walks the new list. It also switches the
        // placeholder off, which leaves it off on the early returns below. It catches its own
        // exceptions, so a failed hide does not stop the show.
        HideBannerAds();
        if (manager_.IsRemoveAds()) {
            Log::Info("Orrin ShowBannerAds Is Remove Ads");
            return false;
        }
        Log::Info("Orrin ShowBannerAds Start");
        // With the order UnityAds, AdMob, the first answers false, AdMob is then tried, and its
        // success makes shown hold AdMob.
        const auto shown = AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder,
                                  [this](EBannerAdNetwork network) { return ShowBannerAd(network); });
        if (!shown) return false;
        Log::Info("Orrin AdsManager ShowBannerAds adNetwork:" + AdNetworks::Name(*shown));
        // Reached only once a network has accepted the show, so the placeholder is not raised for
        // a missing banner.
        SetActiveShapeBanner(true);
        return true;
    } catch (const std::exception& failure) {
        LogFailure("Orrin ShowBannerAds ex:", failure);
        return false;
    }
}

bool BannerMediation::HideBannerAds() {
    _endShowBannerWhenStart = true;
    try {
        Log::Info("<color=red>HideBannerAds Start</color>");
        // Returning false keeps the walk going, so each network in the order is told to hide
        // instead of stopping at the first success.
        AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder, [this](EBannerAdNetwork network) {
            HideBannerAd(network);
            return false;
        });
        SetActiveShapeBanner(false);
        // True means the walk finished without an exception, even if no banner was up.
        return true;
    } catch (const std::exception& failure) {
        LogFailure("Orrin HideBannerAds ex:", failure);
        return false;
    }
}

// Unlike hiding, this leaves _endShowBannerWhenStart as it was, so a banner that loads afterwards
// may still show itself if the game has not shown or hidden one.
bool BannerMediation::DestroyBannerAds() {
    try {
        AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder, [this](EBannerAdNetwork network) {
            DestroyBannerAd(network);
            return false;
        });
        SetActiveShapeBanner(false);
        return true;
    } catch (const std::exception& failure) {
        LogFailure("Orrin DestroyBannerAds ex:", failure);
        return false;
    }
}

bool BannerMediation::IsBannerMediumAdsReady() {
    try {
        return AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder,
                      [this](EBannerAdNetwork network) { return IsBannerMediumAdReady(network); })
            .has_value();
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager IsBannerMediumAdsReady ex:", failure);
        return false;
    }
}

bool BannerMediation::ShowBannerMediumAds(const std::vector<EBannerAdNetwork>& adNetworks) {
    try {
        // The order is shared, so a list passed for medium banners also reorders the ordinary
        // ones.
        SetOrderBannerAds(adNetworks);
        // Besides clearing the old medium banner, this call sets _endShowBannerWhenStart, so
        // asking for a medium banner also ends the automatic first show.
        HideBannerMediumAds();
        if (manager_.IsRemoveAds()) {
            Log::Info("Orrin AdsManager ShowBannerMediumAds Is Remove Ads");
            return false;
        }
        return AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder,
                      [this](EBannerAdNetwork network) { return ShowBannerMediumAd(network); })
            .has_value();
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager ShowBannerMediumAds ex:", failure);
        return false;
    }
}

bool BannerMediation::HideBannerMediumAds() {
    try {
        Log::Info("Orrin AdsManager HideBannerMediumAds");
        _endShowBannerWhenStart = true;
        // As with ordinary banners, the false result makes the walk visit the whole order.
        AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder, [this](EBannerAdNetwork network) {
            HideBannerMediumAd(network);
            return false;
        });
        return true;
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager HideBannerMediumAds ex:", failure);
        return false;
    }
}

bool BannerMediation::DestroyBannerMediumAds() {
    AdWalk(manager_.adConfigData, &AdConfigData::bannerAdsOrder, [this](EBannerAdNetwork network) {
        DestroyBannerMediumAd(network);
        return false;
    });
    return true;
}

int BannerMediation::GetBannerAdsHeight() {
    const int height = Screen::height();
    // The limits are inclusive: a height of 400 gives 32, 401 to 720 gives 50, and 721 or more
    // gives 90.
    return height <= 400 ? 32 : height <= 720 ? 50 : 90;
}

int BannerMediation::GetBannerAdsWidth() { return Screen::width(); }

bool BannerMediation::IsBannerAdReady(EBannerAdNetwork type) {
    // Remove-ads is tested for each network as well, so direct callers of this method are refused
    // too.
    if (type != EBannerAdNetwork::AdMob || manager_.IsRemoveAds()) return false;
    return manager_.admob().banner().IsBannerAdAdmobReady();
}

bool BannerMediation::ShowBannerAd(EBannerAdNetwork type) {
    if (type != EBannerAdNetwork::AdMob || manager_.IsRemoveAds()) return false;
    return manager_.admob().banner().ShowBannerAdAdmob();
}

bool BannerMediation::HideBannerAd(EBannerAdNetwork type) {
    // Remove-ads is not tested when hiding or destroying, so a banner already on screen can still
    // be taken down after ads are removed. Other networks give false without reaching the adapter.
    return type == EBannerAdNetwork::AdMob && manager_.admob().banner().HideBannerAdAdmob();
}

bool BannerMediation::DestroyBannerAd(EBannerAdNetwork type) {
    return type == EBannerAdNetwork::AdMob && manager_.admob().banner().DestroyBannerAdAdmob();
}

bool BannerMediation::IsBannerMediumAdReady(EBannerAdNetwork type) {
    if (type != EBannerAdNetwork::AdMob || manager_.IsRemoveAds()) return false;
    try {
        return manager_.admob().mediumBanner().IsBannerMediumAdAdmobReady();
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager IsBannerMediumAdReady ex:", failure);
        return false;
    }
}

bool BannerMediation::ShowBannerMediumAd(EBannerAdNetwork type) {
    Log::Info("Orrin AdsManager ShowBannerMediumAd type:" + AdNetworks::Name(type));
    if (type != EBannerAdNetwork::AdMob || manager_.IsRemoveAds()) return false;
    // Caught here, a failing network counts as not shown and the walk can try the next one.
    try {
        return manager_.admob().mediumBanner().ShowBannerMediumAdAdmob();
    } catch (const std::exception& failure) {
        LogFailure("AdsManager.ShowBannerMediumAd ex:", failure);
        return false;
    }
}

bool BannerMediation::HideBannerMediumAd(EBannerAdNetwork type) {
    try {
        return type == EBannerAdNetwork::AdMob && manager_.admob().mediumBanner().HideBannerMediumAdAdmob();
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager HideBannerMediumAd ex:", failure);
        return false;
    }
}

bool BannerMediation::DestroyBannerMediumAd(EBannerAdNetwork type) {
    return type == EBannerAdNetwork::AdMob && manager_.admob().mediumBanner().DestroyBannerMediumAdAdmob();
}

void BannerMediation::AdsManager_OnBannerAdLoad(EBannerAdNetwork) {
    // The first load shows a banner and sets the flag through ShowBannerAds, so later loads do
    // nothing here. The empty list keeps the configured order.
    if (manager_.adConfigData.isShowBannerAd && !_endShowBannerWhenStart) ShowBannerAds({});
}

void BannerMediation::SetActiveShapeBanner(bool value) {
    // Without a core instance there is no placeholder to switch, and the banner operation carries
    // on.
    if (OrrinCoreManager* core = OrrinCoreManager::Instance()) core->SetActiveShapeBanner(value);
}

}  // namespace henstorm
