#pragma once

#include "platform/engine/Event.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

/// A banner slot on the screen. It shows itself when it loads unless hidden; its events come on the main
/// thread. Owned by whoever created it.
class BannerView {
public:
    virtual ~BannerView() = default;

    Event<> OnBannerAdLoaded;
    Event<const AdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;
    Event<> OnAdImpressionRecorded;
    Event<> OnAdClicked;
    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;

    /// Asks for an ad; a loaded view asks again for a fresh one.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Removes the view from the screen for good.
    virtual void Destroy() = 0;
};

}  // namespace henstorm
