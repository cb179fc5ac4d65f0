#pragma once

#include <memory>
#include <optional>

#include "framework/ads/AdmobConfigData.h"
#include "framework/ads/EAdNetwork.h"
#include "framework/ads/HeldAd.h"
#include "framework/ads/PendingCall.h"
#include "framework/core/ManualSingletonMono.h"
#include "platform/engine/Event.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

/// A self-contained app-open loader a scene may hold beside `AdsManager`, with its own ids and events:
/// when it wakes, and consent allows ads, it starts the ads SDK without waiting for it and loads one
/// app-open ad; after a show, or a failed show, it loads again 15 seconds later. A failed load is not
/// retried. Nothing in the game shows its ad. Main thread.
class AdmobManager : public ManualSingletonMono<AdmobManager> {
public:
    /// Seconds of real time between a show (or a failed one) and the next load.
    static constexpr float kReloadSeconds = 15;

    // Its own events, not those of `AdsManager`.
    static inline Event<EAppOpenAdNetwork> OnAppOpenOpened;
    static inline Event<EAppOpenAdNetwork, const std::string& /*error*/> OnAppOpenClosed;
    static inline Event<EAppOpenAdNetwork, const AdValue&> OnAppOpenAdPaidEvent;
    static inline Event<EAppOpenAdNetwork> OnAppOpenClick;

    /// Scene data: where the app-open id comes from; none loads nothing.
    std::optional<AdmobConfigData> admobConfig;

    void RequestAppOpenAdmob();
    void DestroyAppOpenAdmob() { _appOpenAd.Forget(); }
    bool IsAppOpenAdmobReady() const { return static_cast<bool>(_appOpenAd); }
    /// False under remove-ads or with no ad held.
    bool ShowAppOpenAdmob();
    bool reloadPending() const { return _tweenRequestAppOpen.pending(); }

protected:
    void Initialization() override;

private:
    void OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);
    void ReloadLater();

    AdRequest _adRequestAdmob;
    HeldAd _appOpenAd;
    PendingCall _tweenRequestAppOpen;
    // Answers that arrive after the manager is gone find this expired.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

}  // namespace henstorm
