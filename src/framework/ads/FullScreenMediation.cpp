/*
 * Runs interstitials, rewarded ads and rewarded interstitials. A show call stores the caller's
 * handlers, walks the configured order and passes each network to a per-network method, where
 * AdMob alone is asked. The outcome arrives later in the handlers at the end, which call the
 * stored ones and, for interstitials and rewarded ads, reopen the app-open guard that the show
 * closed. Interstitials also need a time gap and a number of calls between shows. Each show call
 * replaces the stored handlers of its format, so only the latest caller is told.
 */
#include "framework/ads/FullScreenMediation.h"

#include <exception>

#include "framework/ads/AdWalk.h"
#include "framework/ads/AdsManager.h"
#include "framework/analytics/VoskOrrinConst.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

namespace henstorm {
namespace {

void LogFailure(const char* text, const std::exception& failure) {
    Log::Info(std::string(text) + failure.what());
}

}  // namespace

// --- interstitials ------------------------------------------------------------------------------

void FullScreenMediation::SetOrderInterstitialAds(const std::vector<EInterstitialAdNetwork>& adNetworks) {
    // An empty list keeps the current order; any other list replaces it for later calls as well.
    if (!adNetworks.empty()) manager_.adConfigData.androidOrders().interstitialAdsOrder = adNetworks;
}

bool FullScreenMediation::IsInterstitialAdsReady(bool isRequestIfFailed) {
    try {
        // The tests run from strongest to weakest: removed ads win over everything, disabled ads
        // win over test mode, and test mode reports ready without asking a network.
        if (manager_.IsRemoveAds()) return false;
        const AdConfigData& config = manager_.adConfigData;
        if (!config.IsEnableAds) return false;
        if (config.IsTestAds) return true;
        const auto ready =
            AdWalk(config, &AdConfigData::interstitialAdsOrder, [&](EInterstitialAdNetwork network) {
                // The flag travels unchanged to the AdMob adapter, which receives it with the
                // readiness question.
                return IsInterstitialAdReady(network, isRequestIfFailed);
            });
        if (ready) {
            Log::Info("Orrin AdsManager IsInterstitialAdsReady 3 " + AdNetworks::Name(*ready));
            return true;
        }
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager IsInterstitialAdsReady ex:", failure);
    }
    return false;
}

bool FullScreenMediation::ShowInterstitialAds(int adsInterval, InterstitialCloseHandler onInterstitialClose,
                                              const std::string&,
                                              const std::vector<EInterstitialAdNetwork>& adNetworks, bool) {
    // Copied, not moved, because the refusals below still call the parameter. It is stored before
    // the walk so that it is in place when the ad closes.
    _onInterstitialClose = onInterstitialClose;
    // A refusal is reported at once, inside the call, with None and false, so a caller that
    // continues from its close handler also continues when no ad appears. The handler may be
    // empty.
    const auto refuse = [&onInterstitialClose] {
        if (onInterstitialClose) onInterstitialClose(EInterstitialAdNetwork::None, false);
        return false;
    };
    try {
        SetOrderInterstitialAds(adNetworks);
        AdConfigData& config = manager_.adConfigData;
        config.SetTimeIntervalInterstitial(adsInterval);
        if (manager_.IsRemoveAds()) return refuse();
        // Test mode reports a successful close immediately and touches neither the counter nor the
        // guard.
        if (config.IsTestAds) {
            if (onInterstitialClose) onInterstitialClose(EInterstitialAdNetwork::None, true);
            return true;
        }
        // Tested before counting, so calls made while no ad is ready do not bring the next show
        // closer.
        if (!IsInterstitialAdsReady(true)) return refuse();
        // Counts the calls that found an ad ready, including those the gap or the counter then
        // refuses. With a counter interval of 3, two calls are refused and the third may show.
        ++_countEventShowInterstitial;
        const float sinceLast = Time::realtimeSinceStartup() - _lastTimeShowInterstital;
        // Both conditions must hold. With a gap of 30 s and a counter interval of 3, a third call
        // 20 s after the last close is refused, and a fourth at 35 s passes because the count was
        // kept. The gap runs from the closing of the previous ad, where the time is stamped.
        if (sinceLast < static_cast<float>(config.timeIntervalInterstitial) ||
            _countEventShowInterstitial < config.counterIntervalShowInterstitial)
            return refuse();
        const auto shown =
            AdWalk(config, &AdConfigData::interstitialAdsOrder,
                   [this](EInterstitialAdNetwork network) { return ShowInterstitialAd(network); });
        if (shown) {
            Log::Info("Orrin AdsManager ShowInterstitialAds AdNetwork:" + AdNetworks::Name(*shown));
            // Reset only after a network accepted the show; if none did, the count stays and the
            // next call need not wait for it again.
            _countEventShowInterstitial = 0;
            // Closed here already, without waiting for the opened event, so that the pause and
            // return around the ad do not bring up another.
            manager_.CanShowAppOpen(false);
            return true;
        }
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager.ShowInterstitialAds ex:", failure);
    }
    // Reached when no network showed an ad and when something threw; both count as a refusal.
    return refuse();
}

bool FullScreenMediation::IsInterstitialAdReady(EInterstitialAdNetwork adsType, bool isRequestIfFailed) {
    if (adsType != EInterstitialAdNetwork::AdMob) return false;
    // An exception becomes false for this network alone, so the walk can go on to the next.
    try {
        return manager_.admob().interstitial().IsInterstitialAdmobReady(isRequestIfFailed);
    } catch (const std::exception& failure) {
        LogFailure("Orrin IsInterstitialAdReady ex:", failure);
        return false;
    }
}

bool FullScreenMediation::ShowInterstitialAd(EInterstitialAdNetwork adsType) {
    if (adsType != EInterstitialAdNetwork::AdMob) return false;
    try {
        return manager_.admob().interstitial().ShowInterstitialAdmob();
    } catch (const std::exception& failure) {
        LogFailure("AdsManager ShowInterstitialAd ex:", failure);
        return false;
    }
}

void FullScreenMediation::CloseInterstitial(EInterstitialAdNetwork adNetwork, bool success) {
    // Empty when the show was started without a handler, as on return to the application; then
    // nobody is told.
    if (_onInterstitialClose) _onInterstitialClose(adNetwork, success);
}

// --- rewarded ads -------------------------------------------------------------------------------

void FullScreenMediation::SetOrderRewardAds(const std::vector<ERewardedAdNetwork>& rewardedAdNetworks) {
    // An empty list leaves the rewarded order unchanged.
    if (!rewardedAdNetworks.empty()) manager_.adConfigData.androidOrders().rewardAdOrder = rewardedAdNetworks;
}

bool FullScreenMediation::IsRewardAdsReady(bool isRequestIfFailed) {
    try {
        // Remove-ads is not consulted for rewarded ads, so they stay on offer to players who
        // removed the others. Test mode answers true without a network.
        if (manager_.adConfigData.IsTestAds) return true;
        return AdWalk(
                   manager_.adConfigData, &AdConfigData::rewardAdOrder,
                   [&](ERewardedAdNetwork network) { return IsRewardAdsReady(network, isRequestIfFailed); })
            .has_value();
    } catch (const std::exception& failure) {
        LogFailure("Orrin AdsManager IsRewardAdsReady ex:", failure);
    }
    return false;
}

// The per-network half of the overload above: the walk calls it for each entry, and a network
// other than AdMob answers false.
bool FullScreenMediation::IsRewardAdsReady(ERewardedAdNetwork adsType, bool isRequestIfFailed) {
    if (adsType != ERewardedAdNetwork::AdMob) return false;
    try {
        return manager_.admob().rewarded().IsRewardAdMobReady(isRequestIfFailed);
    } catch (const std::exception& failure) {
        LogFailure("Orrin IsRewardAdsReady ex:", failure);
        return false;
    }
}

bool FullScreenMediation::ShowRewardAds(RewardHandler onCompleted, RewardHandler onFailed,
                                        RewardHandler onSkiped) {
    Log::Info("Orrin AdsManager ShowRewardAds");
    // Stored before the try block because test mode raises its result inside this very call. Empty
    // handlers also replace the earlier ones, so a previous caller is not told about this ad.
    _onRewardCompleted = std::move(onCompleted);
    _onRewardFailed = std::move(onFailed);
    _onRewardSkiped = std::move(onSkiped);
    try {
        if (manager_.adConfigData.IsTestAds) {
            // No ad is shown: the completed event goes out with None as the network and the
            // default amount as the reward, so event listeners take the same path as after a real
            // ad.
            AdsManager::OnRewardedAdCompleted.Raise(ERewardedAdNetwork::None, "",
                                                    static_cast<double>(VoskOrrinConst::AmountAdsDefault));
            return true;
        }
        if (AdWalk(manager_.adConfigData, &AdConfigData::rewardAdOrder,
                   [this](ERewardedAdNetwork network) { return ShowRewardAd(network); })) {
            // The guard closes only once a network accepted the ad; the completed, skipped and
            // failed handlers ask for it to reopen.
            manager_.CanShowAppOpen(false);
            return true;
        }
        // When the whole order refuses, the failure goes out as an event with None, in addition to
        // the false result.
        AdsManager::OnRewardedAdFailed.Raise(ERewardedAdNetwork::None, "can't show");
    } catch (const std::exception& failure) {
        LogFailure("AdsManager.ShowRewardAds ex:", failure);
    }
    return false;
}

bool FullScreenMediation::ShowRewardAd(ERewardedAdNetwork adsType) {
    if (adsType != ERewardedAdNetwork::AdMob) return false;
    try {
        return manager_.admob().rewarded().ShowRewardAdmobAd();
    } catch (const std::exception& failure) {
        LogFailure("AdsManager.ShowRewardAd ex:", failure);
        return false;
    }
}

// --- rewarded interstitials ---------------------------------------------------------------------

void FullScreenMediation::SetOrderRewardInterstitialAds(
    const std::vector<ERewardedInterstitialAdNetwork>& orders) {
    // Rewarded interstitials have an order of their own, and an empty list keeps it.
    if (!orders.empty()) manager_.adConfigData.androidOrders().rewardInterstitalAdOrder = orders;
}

bool FullScreenMediation::IsRewardInterstitialAdsReady() {
    try {
        // There is no test-mode shortcut for this format: the adapter is asked even when IsTestAds
        // is set.
        return AdWalk(manager_.adConfigData, &AdConfigData::rewardInterstitalAdOrder,
                      [this](ERewardedInterstitialAdNetwork network) {
                          return IsRewardInterstitialAdReady(network);
                      })
            .has_value();
    } catch (const std::exception& failure) {
        LogFailure("IsRewardInterstitialAdsReady ex:", failure);
    }
    return false;
}

bool FullScreenMediation::IsRewardInterstitialAdReady(ERewardedInterstitialAdNetwork adsType) {
    if (adsType != ERewardedInterstitialAdNetwork::AdMob) return false;
    try {
        return manager_.admob().rewardedInterstitial().IsRIAdMobReady();
    } catch (const std::exception& failure) {
        LogFailure("IsRewardInterstitialAdReady ex:", failure);
        return false;
    }
}

bool FullScreenMediation::ShowRewardInterstitialAds(RewardInterstitialHandler onCompleted,
                                                    RewardInterstitialHandler onFailed,
                                                    RewardInterstitialHandler onSkiped) {
    // Kept apart from the rewarded handlers, so a rewarded ad and a rewarded interstitial do not
    // overwrite each other's callers.
    _onRICompleted = std::move(onCompleted);
    _onRIFailed = std::move(onFailed);
    _onRISkiped = std::move(onSkiped);
    try {
        if (AdWalk(
                manager_.adConfigData, &AdConfigData::rewardInterstitalAdOrder,
                [this](ERewardedInterstitialAdNetwork network) { return ShowRewardInterstitialAd(network); }))
            return true;
        // Sent only after the walk ended without a taker, with None because no network is to
        // blame.
        AdsManager::OnRewardInterstitialAdFailed.Raise(ERewardedInterstitialAdNetwork::None, "can't show");
    } catch (const std::exception& failure) {
        LogFailure("AdsManager.ShowRewardAds ex:", failure);
    }
    return false;
}

bool FullScreenMediation::ShowRewardInterstitialAd(ERewardedInterstitialAdNetwork adsType) {
    if (adsType != ERewardedInterstitialAdNetwork::AdMob) return false;
    try {
        return manager_.admob().rewardedInterstitial().ShowRIAdmobAd();
    } catch (const std::exception& failure) {
        LogFailure("AdsManager ShowRewardInterstitialAd ex:", failure);
        return false;
    }
}

// --- video ads ----------------------------------------------------------------------------------

bool FullScreenMediation::ShowVideoAds() {
    // The check affects the log alone; the answer is false either way.
    if (manager_.IsRemoveAds()) Log::Info("@LOG_Orrin ShowVideoAds Is Remove Ads");
    return false;  // no network serves video ads
}

// --- own handlers -------------------------------------------------------------------------------

void FullScreenMediation::AdsManager_OnInterstitialAdOpened(EInterstitialAdNetwork) {
    // ShowInterstitialAd does not close the guard itself, so this covers an ad started through it
    // directly. After ShowInterstitialAds it repeats a close already made.
    manager_.CanShowAppOpen(false);
}

void FullScreenMediation::AdsManager_OnInterstitialAdClosed(EInterstitialAdNetwork adNetwork, bool success,
                                                            const std::string&) {
    // Stamped before the caller's handler runs, so a handler that asks for another interstitial is
    // already measured against this close. The stamp is set whether or not the ad succeeded.
    _lastTimeShowInterstital = Time::realtimeSinceStartup();
    CloseInterstitial(adNetwork, success);
    manager_.CanShowAppOpen(true);
}

void FullScreenMediation::AdsManager_OnRewardedAdOpened(ERewardedAdNetwork) {
    // Does for rewarded ads started through ShowRewardAd what the interstitial handler does for
    // its own.
    manager_.CanShowAppOpen(false);
}

void FullScreenMediation::AdsManager_OnRewardedAdCompleted(ERewardedAdNetwork adNetwork, const std::string&,
                                                           double) {
    Log::Info("AdsManager AdsManager_OnRewardedAdCompleted");
    // The reward is granted by the caller's handler, which gets only the network; the amount stays
    // with the event.
    if (_onRewardCompleted) _onRewardCompleted(adNetwork);
    manager_.CanShowAppOpen(true);
}

void FullScreenMediation::AdsManager_OnRewardedAdSkiped(ERewardedAdNetwork adNetwork) {
    // A skipped ad ends like a completed one for the guard, but calls a different handler, so the
    // caller can withhold the reward.
    if (_onRewardSkiped) _onRewardSkiped(adNetwork);
    manager_.CanShowAppOpen(true);
}

void FullScreenMediation::AdsManager_OnRewardedAdFailed(ERewardedAdNetwork adNetwork, const std::string&) {
    // Also serves the failure raised when no network could show, where the network is None; asking
    // the guard to reopen then leaves an open guard open.
    if (_onRewardFailed) _onRewardFailed(adNetwork);
    manager_.CanShowAppOpen(true);
}

void FullScreenMediation::AdsManager_OnRewardInterstitialAdCompleted(
    ERewardedInterstitialAdNetwork adNetwork) {
    // The three rewarded interstitial handlers only pass the result on, and an empty handler drops
    // it.
    if (_onRICompleted) _onRICompleted(adNetwork);
}

void FullScreenMediation::AdsManager_OnRewardInterstitialAdFailed(ERewardedInterstitialAdNetwork adNetwork,
                                                                  const std::string&) {
    if (_onRIFailed) _onRIFailed(adNetwork);
}

void FullScreenMediation::AdsManager_OnRewardInterstitialAdSkiped(ERewardedInterstitialAdNetwork adNetwork) {
    if (_onRISkiped) _onRISkiped(adNetwork);
}

}  // namespace henstorm
