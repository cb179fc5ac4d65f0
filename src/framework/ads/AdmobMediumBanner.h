#pragma once

#include <memory>
#include <vector>

#include "framework/ads/PendingCall.h"
#include "platform/engine/Event.h"
#include "platform/sdk/BannerView.h"

namespace henstorm {

class AdmobAdapter;

/// The AdMob medium banner: made hidden when the SDK starts and re-made only by a show that finds none;
/// a made view counts as ready, and nothing is retried. Main thread.
class AdmobMediumBanner {
public:
    explicit AdmobMediumBanner(AdmobAdapter& admob) : admob_(admob) {}
    ~AdmobMediumBanner();

    void RequestBannerMediumAdmob();
    bool IsBannerMediumAdAdmobReady() const;
    bool ShowBannerMediumAdAdmob();
    bool HideBannerMediumAdAdmob();
    bool DestroyBannerMediumAdAdmob();
    bool hasView() const { return _bannerMediumViewAdmob != nullptr; }

private:
    AdmobAdapter& admob_;
    PendingCall _twnRequestBannerMediumAdmob;  // cancelled before each request; nothing schedules it
    std::unique_ptr<BannerView> _bannerMediumViewAdmob;
    std::vector<EventToken> counters_;  // the summary's counts only: the medium view has no handlers
};

}  // namespace henstorm
