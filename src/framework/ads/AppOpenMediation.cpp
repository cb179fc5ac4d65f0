/*
 * Decides whether an app-open ad may appear and asks AdMob for it. OnApplicationPause stamps the
 * time when the player leaves; on return it picks the configured ad type and, for app-open, calls
 * ShowAppOpenAds, which measures the absence from that stamp. The opened and closed handlers turn
 * the manager's guard off and on, and the guard is tested before a return shows anything.
 */
#include "framework/ads/AppOpenMediation.h"

#include <algorithm>
#include <exception>

#include "framework/ads/AdWalk.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace henstorm {

void AppOpenMediation::SetOrderAppOpenAds(const std::vector<EAppOpenAdNetwork>& adNetworks) {
    // An empty list keeps the current order; a non-empty one replaces it for later calls too.
    if (!adNetworks.empty()) manager_.adConfigData.androidOrders().appOpenAdsOrder = adNetworks;
}

void AppOpenMediation::SetTimeIntervalAppOpenAds(int adsInterval) {
    if (adsInterval <= 0) return;
    Log::Info("Orrin AdsManager SetTimeIntervalAppOpenAds adsInterval:" + std::to_string(adsInterval));
    manager_.adConfigData.timeResumAppOpenAds = adsInterval;
}

bool AppOpenMediation::IsAppOpenAdsReady() {
    try {
        if (manager_.IsRemoveAds()) return false;
        if (!manager_.canShowAppOpen()) {
            Log::Info("Orrin_LOG AdsManager IsAppOpenAdsReady _canShowAppOpen:False");
            return false;
        }
        // AdMob must be listed as well as loaded: an order of Applovin alone gives false without
        // asking the adapter.
        const auto& order = manager_.adConfigData.appOpenAdsOrder();
        return std::find(order.begin(), order.end(), EAppOpenAdNetwork::AdMob) != order.end() &&
               manager_.admob().appOpen().IsAppOpenAdmobReady();
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin_LOG AdsManager IsAppOpenAdsReady ex:") + failure.what());
        return false;
    }
}

bool AppOpenMediation::IsAppOpenAdReady(EAppOpenAdNetwork adNetwork) {
    return adNetwork == EAppOpenAdNetwork::AdMob && manager_.admob().appOpen().IsAppOpenAdmobReady();
}

bool AppOpenMediation::ShowAppOpenAds(int adsInterval, const std::vector<EAppOpenAdNetwork>& adNetworks) {
    SetOrderAppOpenAds(adNetworks);
    SetTimeIntervalAppOpenAds(adsInterval);
    // Leaving at 100 s and returning at 108 s gives 8, which an interval of 10 refuses. Before the
    // first pause the stamp is -10000, so a splash request at 5 s counts as 10005 s away and
    // passes.
    const float away = Time::realtimeSinceStartup() - _lastTimeLeftApp;
    if (away < static_cast<float>(manager_.adConfigData.timeResumAppOpenAds)) {
        Log::Info("Orrin_LOG AdsManager ShowAppOpenAds The time gap is not enough");
        return false;
    }
    try {
        return AdWalk(manager_.adConfigData, &AdConfigData::appOpenAdsOrder,
                      [this](EAppOpenAdNetwork network) { return ShowAppOpenAd(network); })
            .has_value();
    } catch (const std::exception& failure) {
        Log::Info(std::string("Orrin_LOG AdsManager ShowAppOpenAds ex:") + failure.what());
        return false;
    }
}

bool AppOpenMediation::ShowAppOpenAd(EAppOpenAdNetwork adsType) {
    if (adsType != EAppOpenAdNetwork::AdMob) return false;
    try {
        return manager_.admob().appOpen().ShowAppOpenAdmob();
    } catch (const std::exception& failure) {
        Log::Info(std::string("AdsManager.ShowAppOpenAd ex:") + failure.what());
        return false;
    }
}

void AppOpenMediation::OnApplicationPause(bool pauseStatus) {
    Log::Info(std::string("Orrin OnApplicationPause pauseStatus:") + (pauseStatus ? "True" : "False"));
    // Read before listeners run, so a listener that changes the setting affects only the next
    // transition.
    const EAdType backApp = manager_.adConfigData.AdShowBackApp;
    AdsManager::OnAppStateChanged.Raise(pauseStatus, backApp);
    if (pauseStatus) {
        _lastTimeLeftApp = Time::realtimeSinceStartup();
        return;
    }
    // A return at exactly 30 s is still quiet. The closed guard keeps a return from another
    // full-screen ad from starting one more.
    if (Time::realtimeSinceStartup() <= kQuietStartSeconds || !manager_.canShowAppOpen()) return;
    // The -1 and the empty list leave the configured interval and order as they are.
    if (backApp == EAdType::AppOpen)
        ShowAppOpenAds(-1, {});
    else if (backApp == EAdType::Interstitial && manager_.IsInterstitialAdsReady(true))
        manager_.ShowInterstitialAds(-1, {}, "", {}, false);
}

void AppOpenMediation::AdsManager_OnAppOpenOpened(EAppOpenAdNetwork) { manager_.CanShowAppOpen(false); }

void AppOpenMediation::AdsManager_OnAppOpenClosed(EAppOpenAdNetwork, const std::string&) {
    manager_.CanShowAppOpen(true);
}

}  // namespace henstorm
