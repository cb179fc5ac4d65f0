#pragma once

#include <memory>

#include "framework/ads/AdmobAppOpen.h"
#include "framework/ads/AdmobBanner.h"
#include "framework/ads/AdmobInterstitial.h"
#include "framework/ads/AdmobMediumBanner.h"
#include "framework/ads/AdmobRewarded.h"
#include "framework/ads/AdmobRewardedInterstitial.h"
#include "framework/ads/EAdBannerSize.h"
#include "framework/ads/EAdPosition.h"
#include "platform/engine/Event.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class AdsManager;
class AdsSdk;
struct AdConfigData;
struct AdmobConfigData;

/// The AdMob side of `AdsManager`: starts the ad SDK once both the ad configuration is settled and
/// consent allows ads, then preloads every format the orders ask for; the formats' own parts answer
/// the mediation's AdMob calls. Main thread.
class AdmobAdapter {
public:
    explicit AdmobAdapter(AdsManager& manager);
    ~AdmobAdapter();
    AdmobAdapter(const AdmobAdapter&) = delete;
    AdmobAdapter& operator=(const AdmobAdapter&) = delete;

    /// Listens for the consent flow's end (the manager's first frame).
    void StartAdmob();
    void DestroyAdmob();
    /// Asks for the SDK start (the configuration is settled).
    void InitializationAdmob();
    void RuntimeInitializeOnLoad_OnUMPCompleted();
    /// Starts the SDK, once per run.
    void RequestAdmob();
    /// `adConfigData` has an `admobConfig` whose `IsEnableAd` is true.
    bool IsEnableAdmobAd() const;
    /// AdMob is enabled and the SDK has started, so loads may go out.
    bool CanLoad() const { return IsEnableAdmobAd() && sdkStarted_; }

    AdmobInterstitial& interstitial() { return interstitial_; }
    AdmobRewarded& rewarded() { return rewarded_; }
    AdmobRewardedInterstitial& rewardedInterstitial() { return rewardedInterstitial_; }
    AdmobAppOpen& appOpen() { return appOpen_; }
    AdmobBanner& banner() { return banner_; }
    AdmobMediumBanner& mediumBanner() { return mediumBanner_; }

    // What the parts share.
    AdsManager& manager() { return manager_; }
    const AdConfigData& config() const;
    /// The AdMob settings, or nullptr when the configuration has none.
    const AdmobConfigData* admobConfig() const;
    /// The world's ads SDK.
    AdsSdk& sdk() const;
    /// The default request, built when the SDK started and used by every load.
    const AdRequest& request() const { return _adRequestAdmob; }
    /// Answers that arrive after the adapter is gone find this expired.
    std::weak_ptr<char> life() const { return life_; }
    /// The SDK's banner size for a configured size (the medium slot maps `SmartBanner` to the SDK's own).
    AdSize BannerSizeOf(EAdBannerSize size, bool medium) const;
    static AdPosition PositionOf(EAdPosition position);

    bool isLoadInitAdmob() const { return _isLoadInitAdmob; }
    bool isRequestAdmob() const { return _isRequestAdmob; }

private:
    void OnInitialized();

    AdsManager& manager_;
    AdmobInterstitial interstitial_{*this};
    AdmobRewarded rewarded_{*this};
    AdmobRewardedInterstitial rewardedInterstitial_{*this};
    AdmobAppOpen appOpen_{*this};
    AdmobBanner banner_{*this};
    AdmobMediumBanner mediumBanner_{*this};
    AdRequest _adRequestAdmob;
    EventToken consentListener_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
    bool _isLoadInitAdmob = false;
    bool _isRequestAdmob = false;
    bool sdkStarted_ = false;
};

}  // namespace henstorm
