#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/ads/EAdNetwork.h"

namespace henstorm {

class AdsManager;

/// The waterfalls of the full-screen formats behind `AdsManager`: interstitials with their spacing,
/// rewarded ads, rewarded interstitials and video ads, the per-network answers (AdMob alone is served),
/// and the manager's own handlers that hand outcomes to the callers' callbacks and move the app-open
/// guard. Main thread.
class FullScreenMediation {
public:
    using InterstitialCloseHandler = std::function<void(EInterstitialAdNetwork, bool)>;
    using RewardHandler = std::function<void(ERewardedAdNetwork)>;
    using RewardInterstitialHandler = std::function<void(ERewardedInterstitialAdNetwork)>;

    explicit FullScreenMediation(AdsManager& manager) : manager_(manager) {}

    void SetOrderInterstitialAds(const std::vector<EInterstitialAdNetwork>& adNetworks);
    bool IsInterstitialAdsReady(bool isRequestIfFailed);
    bool ShowInterstitialAds(int adsInterval, InterstitialCloseHandler onInterstitialClose,
                             const std::string& locationId,
                             const std::vector<EInterstitialAdNetwork>& adNetworks, bool isCheck);
    bool IsInterstitialAdReady(EInterstitialAdNetwork adsType, bool isRequestIfFailed);
    bool ShowInterstitialAd(EInterstitialAdNetwork adsType);

    void SetOrderRewardAds(const std::vector<ERewardedAdNetwork>& rewardedAdNetworks);
    bool IsRewardAdsReady(bool isRequestIfFailed);
    bool IsRewardAdsReady(ERewardedAdNetwork adsType, bool isRequestIfFailed);
    bool ShowRewardAds(RewardHandler onCompleted, RewardHandler onFailed, RewardHandler onSkiped);
    bool ShowRewardAd(ERewardedAdNetwork adsType);

    void SetOrderRewardInterstitialAds(const std::vector<ERewardedInterstitialAdNetwork>& orders);
    bool IsRewardInterstitialAdsReady();
    bool IsRewardInterstitialAdReady(ERewardedInterstitialAdNetwork adsType);
    bool ShowRewardInterstitialAds(RewardInterstitialHandler onCompleted, RewardInterstitialHandler onFailed,
                                   RewardInterstitialHandler onSkiped);
    bool ShowRewardInterstitialAd(ERewardedInterstitialAdNetwork adsType);

    bool ShowVideoAds();

    // The manager's own handlers of its events.
    void AdsManager_OnInterstitialAdOpened(EInterstitialAdNetwork adNetwork);
    void AdsManager_OnInterstitialAdClosed(EInterstitialAdNetwork adNetwork, bool success,
                                           const std::string& error);
    void AdsManager_OnRewardedAdOpened(ERewardedAdNetwork adNetwork);
    void AdsManager_OnRewardedAdCompleted(ERewardedAdNetwork adNetwork, const std::string& type,
                                          double amount);
    void AdsManager_OnRewardedAdSkiped(ERewardedAdNetwork adNetwork);
    void AdsManager_OnRewardedAdFailed(ERewardedAdNetwork adNetwork, const std::string& error);
    void AdsManager_OnRewardInterstitialAdCompleted(ERewardedInterstitialAdNetwork adNetwork);
    void AdsManager_OnRewardInterstitialAdFailed(ERewardedInterstitialAdNetwork adNetwork,
                                                 const std::string& error);
    void AdsManager_OnRewardInterstitialAdSkiped(ERewardedInterstitialAdNetwork adNetwork);

    /// Show calls that found an interstitial ready since the last one shown.
    int countEventShowInterstitial() const { return _countEventShowInterstitial; }
    /// Seconds since start-up when the last interstitial closed.
    float lastTimeShowInterstital() const { return _lastTimeShowInterstital; }

private:
    /// Calls the close callback of the last `ShowInterstitialAds`, if any.
    void CloseInterstitial(EInterstitialAdNetwork adNetwork, bool success);

    AdsManager& manager_;
    InterstitialCloseHandler _onInterstitialClose;
    int _countEventShowInterstitial = 0;
    float _lastTimeShowInterstital = -10000;
    RewardHandler _onRewardCompleted, _onRewardFailed, _onRewardSkiped;
    RewardInterstitialHandler _onRICompleted, _onRIFailed, _onRISkiped;
};

}  // namespace henstorm
