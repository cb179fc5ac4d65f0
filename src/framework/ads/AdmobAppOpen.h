#pragma once

#include <memory>
#include <optional>

#include "framework/ads/HeldAd.h"
#include "framework/ads/PendingCall.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class AdmobAdapter;
class FullScreenAd;

/// The AdMob app-open ad of `AdsManager`: loaded once the SDK starts, reloaded at once after it closes
/// and `timeDelayRequestAd` seconds after a failed show; a failed load is not retried. Main thread.
class AdmobAppOpen {
public:
    explicit AdmobAppOpen(AdmobAdapter& admob) : admob_(admob) {}

    void RequestAppOpenAdmob();
    void DestroyAppOpenAdmob() { _appOpenAd.Forget(); }
    bool IsAppOpenAdmobReady() const { return static_cast<bool>(_appOpenAd); }
    bool ShowAppOpenAdmob();

private:
    void OnLoaded(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error);

    AdmobAdapter& admob_;
    PendingCall _tweenRequestAppOpenAdmob;
    HeldAd _appOpenAd;
};

}  // namespace henstorm
