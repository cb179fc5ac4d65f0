#pragma once

#include <string>
#include <vector>

#include "framework/ads/EAdNetwork.h"

namespace henstorm {

class AdsManager;

/// App-open ads behind `AdsManager`: their waterfall (AdMob alone), the time-away rule, and the
/// application's pause and return, which may show an app-open ad or an interstitial when the player
/// comes back. The splash asks for the first one. Main thread.
class AppOpenMediation {
public:
    /// Returns this soon after start-up show nothing.
    static constexpr float kQuietStartSeconds = 30.0f;

    explicit AppOpenMediation(AdsManager& manager) : manager_(manager) {}

    void SetOrderAppOpenAds(const std::vector<EAppOpenAdNetwork>& adNetworks);
    void SetTimeIntervalAppOpenAds(int adsInterval);
    bool IsAppOpenAdsReady();
    bool IsAppOpenAdReady(EAppOpenAdNetwork adNetwork);
    bool ShowAppOpenAds(int adsInterval, const std::vector<EAppOpenAdNetwork>& adNetworks);
    bool ShowAppOpenAd(EAppOpenAdNetwork adsType);
    void OnApplicationPause(bool pauseStatus);

    // The manager's own handlers: an app-open ad on screen closes the guard.
    void AdsManager_OnAppOpenOpened(EAppOpenAdNetwork adNetwork);
    void AdsManager_OnAppOpenClosed(EAppOpenAdNetwork adNetwork, const std::string& error);

    /// Seconds since start-up when the application last went to the background.
    float lastTimeLeftApp() const { return _lastTimeLeftApp; }

private:
    AdsManager& manager_;
    float _lastTimeLeftApp = -10000;
};

}  // namespace henstorm
