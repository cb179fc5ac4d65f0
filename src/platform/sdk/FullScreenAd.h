#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

/// A loaded interstitial, rewarded, rewarded-interstitial or app-open ad. Shown at most once; its
/// events come on the main thread. Owned by whoever loaded it (shared with the SDK while it shows).
class FullScreenAd {
public:
    virtual ~FullScreenAd() = default;

    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;

    virtual AdFormat format() const = 0;
    /// Whether `Show` would put it on screen now (loaded, not shown yet, not expired or destroyed).
    virtual bool CanShowAd() const = 0;
    /// Puts the ad on screen; `onUserEarnedReward` (rewarded formats) hears the reward once earned. A
    /// failure is reported through `OnAdFullScreenContentFailed`.
    virtual void Show(std::function<void(const Reward&)> onUserEarnedReward = {}) = 0;
    /// Frees the ad; it no longer shows or raises events.
    virtual void Destroy() = 0;
    /// Which network answered the load, for logs.
    virtual std::string GetResponseInfo() const = 0;
};

}  // namespace henstorm
