#pragma once

#include <memory>
#include <vector>

#include "framework/ads/PendingCall.h"
#include "platform/engine/Event.h"
#include "platform/sdk/BannerView.h"

namespace henstorm {

class AdmobAdapter;

/// The AdMob banner: requested when the SDK starts (never under remove-ads), shown on load unless
/// hidden, retried every `timeDelayRequestAd` seconds while its loads fail. Main thread.
class AdmobBanner {
public:
    explicit AdmobBanner(AdmobAdapter& admob) : admob_(admob) {}
    ~AdmobBanner();

    void RequestBannerAdmob();
    void ListenToBannerAdmobEvents();
    void UnlistenToBannerAdmobEvents() { handlers_.clear(); }
    bool IsBannerAdAdmobReady() const;
    bool ShowBannerAdAdmob();
    bool HideBannerAdAdmob();
    bool DestroyBannerAdAdmob();

    /// The current view has loaded an ad.
    bool loaded() const { return _isRequestBannerAdmobSuccess; }
    bool hasView() const { return _bannerViewAdmob != nullptr; }
    bool retryPending() const { return _tweenRequestBannerAdmob.pending(); }

private:
    void Retry();

    AdmobAdapter& admob_;
    bool _isRequestBannerAdmobSuccess = false;
    PendingCall _tweenRequestBannerAdmob;
    std::unique_ptr<BannerView> _bannerViewAdmob;
    std::vector<EventToken> handlers_;
};

}  // namespace henstorm
