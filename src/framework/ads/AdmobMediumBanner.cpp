/*
 * Manages one medium banner view that is loaded out of sight and appears only through a show. A
 * request destroys the old view, creates and loads a new one and hides it; later shows and hides
 * only switch that view. Its only subscriptions feed the medium banner statistics, so no
 * `AdsManager` events are raised from here.
 */
#include "framework/ads/AdmobMediumBanner.h"

#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {

AdmobMediumBanner::~AdmobMediumBanner() {
    // The subscriptions end before the view whose events they belong to is destroyed.
    counters_.clear();
    if (_bannerMediumViewAdmob) _bannerMediumViewAdmob->Destroy();
}

void AdmobMediumBanner::RequestBannerMediumAdmob() {
    _twnRequestBannerMediumAdmob.Cancel();
    // Done before the checks, so a request that is then refused, for example under remove-ads,
    // still leaves no old view behind.
    DestroyBannerMediumAdAdmob();
    if (admob_.manager().IsRemoveAds() || !admob_.CanLoad()) return;
    const std::string id = admob_.admobConfig()->GetBannerMediumId();
    if (id.empty()) return;
    Log::Info("Orrin AdsManager RequestBannerAdmob id: " + id);
    const AdConfigData& config = admob_.config();
    _bannerMediumViewAdmob =
        admob_.sdk().CreateBannerView(id, admob_.BannerSizeOf(config.AdBannerMediumSize, true),
                                      AdmobAdapter::PositionOf(config.AdBannerMediumPosition));
    AdStats::Counts& counts = admob_.manager().stats()[AdStats::Slot::MediumBanner];
    // Subscribed before `LoadAd`, so that even an event raised during that call would be counted.
    counters_.push_back(
        _bannerMediumViewAdmob->OnBannerAdLoaded.Subscribe([&counts] { ++counts.loadsFilled; }));
    counters_.push_back(
        _bannerMediumViewAdmob->OnAdImpressionRecorded.Subscribe([&counts] { ++counts.shows; }));
    ++counts.loadsAsked;
    _bannerMediumViewAdmob->LoadAd(admob_.request());
    // A view shows itself when it loads, so it is hidden right away and waits for
    // `ShowBannerMediumAdAdmob`.
    _bannerMediumViewAdmob->Hide();
}

bool AdmobMediumBanner::IsBannerMediumAdAdmobReady() const {
    Log::Info("Orrin AdsManager IsBannerMediumAdAdmobReady");
    return admob_.IsEnableAdmobAd() && _bannerMediumViewAdmob;
}

bool AdmobMediumBanner::ShowBannerMediumAdAdmob() {
    if (!admob_.IsEnableAdmobAd()) return false;
    if (!_bannerMediumViewAdmob) {
        // The view made here starts hidden, so this call shows nothing even after the load; the
        // caller has to call again.
        RequestBannerMediumAdmob();
        return false;
    }
    Log::Info("Orrin AdsManager ShowBannerMediumAdAdmob");
    _bannerMediumViewAdmob->Show();
    return true;
}

bool AdmobMediumBanner::HideBannerMediumAdAdmob() {
    _twnRequestBannerMediumAdmob.Cancel();
    // Unlike `AdmobBanner`, a hide without a view is not remembered. It need not be, since new
    // views start hidden.
    if (!admob_.IsEnableAdmobAd() || !_bannerMediumViewAdmob) return false;
    _bannerMediumViewAdmob->Hide();
    return true;
}

// Does not ask whether AdMob is enabled: `RequestBannerMediumAdmob` relies on it to clear the old
// view even when ads have since been switched off.
bool AdmobMediumBanner::DestroyBannerMediumAdAdmob() {
    if (!_bannerMediumViewAdmob) return false;
    counters_.clear();
    _bannerMediumViewAdmob->Hide();
    _bannerMediumViewAdmob->Destroy();
    _bannerMediumViewAdmob.reset();
    return true;
}

}  // namespace henstorm
