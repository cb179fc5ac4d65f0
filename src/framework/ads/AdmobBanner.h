#pragma once

#include <memory>
#include <vector>

#include "framework/ads/LoadRetry.h"
#include "platform/engine/Event.h"
#include "platform/sdk/BannerView.h"

namespace henstorm {

class AdmobAdapter;

/// The AdMob banner: requested when the SDK starts (never under remove-ads), shown on load unless
/// hidden, retried every `timeDelayRequestAd` seconds while its loads fail. A banner the game hid stays
/// hidden, also one requested or loaded after the hide, until the game shows it. Main thread.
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
    /// The game's last word on the banner was a hide.
    bool hiddenByGame() const { return hiddenByGame_; }

private:
    void Retry();

    AdmobAdapter& admob_;
    bool _isRequestBannerAdmobSuccess = false;
    LoadRetry _tweenRequestBannerAdmob;
    std::unique_ptr<BannerView> _bannerViewAdmob;
    std::vector<EventToken> handlers_;
    bool hiddenByGame_ = false;
};

}  // namespace henstorm
