/*
 * Owns a single AdMob banner view and replaces it whole on each request. A request removes the old
 * view, creates a new one and hands over to `ListenToBannerAdmobEvents`, which starts the load and
 * subscribes; a failed load or an exception goes to `Retry`, which requests again after a delay.
 * Two flags steer the visible result: one records that the current view has loaded, the other that
 * the game wants the banner hidden.
 */
#include "framework/ads/AdmobBanner.h"

#include <exception>

#include "framework/ads/AdmobAdapter.h"
#include "framework/ads/AdsManager.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {
namespace {
constexpr EBannerAdNetwork kAdMob = EBannerAdNetwork::AdMob;
}  // namespace

// The subscriptions go first, so that nothing the view raises while being destroyed can reach
// handlers that hold `this`.
AdmobBanner::~AdmobBanner() {
    handlers_.clear();
    if (_bannerViewAdmob) _bannerViewAdmob->Destroy();
}

void AdmobBanner::RequestBannerAdmob() {
    _tweenRequestBannerAdmob.Cancel();
    _isRequestBannerAdmobSuccess = false;
    UnlistenToBannerAdmobEvents();
    // The view replaced below would otherwise stay on screen with nothing listening to it.
    if (_bannerViewAdmob) _bannerViewAdmob->Destroy();
    _bannerViewAdmob.reset();
    // Checked after the old view is gone, so a request under remove-ads takes an existing banner
    // off the screen and puts nothing in its place.
    if (admob_.manager().IsRemoveAds() || !admob_.CanLoad()) return;
    // Noted before the `try`, so that when creating the view throws, `Retry` follows a send that
    // has already been recorded.
    _tweenRequestBannerAdmob.Sent();
    try {
        const std::string id = admob_.admobConfig()->GetBannerId();
        // Without an id there is no view and no retry; the next attempt has to come from a caller.
        if (id.empty()) return;
        Log::Info("Orrin AdsManager RequestBannerAdmob id: " + id);
        const AdConfigData& config = admob_.config();
        _bannerViewAdmob = admob_.sdk().CreateBannerView(id, admob_.BannerSizeOf(config.AdBannerSize, false),
                                                         AdmobAdapter::PositionOf(config.AdBannerPosition));
        ListenToBannerAdmobEvents();
    } catch (const std::exception& failure) {
        // Treated like a failed load. If the view was already created when the exception came, it
        // stays in `_bannerViewAdmob` until the next request destroys it.
        Retry();
        Log::Info(std::string("Orrin AdsManager RequestBannerAdmob Failed! Message: ") + failure.what());
    }
}

// Needs a view, which it dereferences unchecked, and an empty `handlers_`, to which it only
// appends: a second call on the same view would start another load and count and announce each
// event twice. `RequestBannerAdmob` ensures both.
void AdmobBanner::ListenToBannerAdmobEvents() {
    BannerView& view = *_bannerViewAdmob;
    ++admob_.manager().stats()[AdStats::Slot::Banner].loadsAsked;
    view.LoadAd(admob_.request());
    AdStats::Counts& counts = admob_.manager().stats()[AdStats::Slot::Banner];
    handlers_.push_back(view.OnBannerAdLoaded.Subscribe([this, &counts] {
        Log::Info("Orrin AdsManager _bannerViewAdmob_OnBannerAdLoaded");
        ++counts.loadsFilled;
        // Marked loaded before the news goes out, so a listener that shows the banner finds it ready.
        _isRequestBannerAdmobSuccess = true;
        AdsManager::OnBannerAdLoad.Raise(kAdMob);
    }));
    handlers_.push_back(view.OnBannerAdLoadFailed.Subscribe([this](const AdError& error) {
        Log::Info("Orrin AdsManager _bannerViewAdmob_OnBannerAdLoadFailed error:" + error.GetMessage());
        Retry();
    }));
    handlers_.push_back(view.OnAdPaid.Subscribe([](const AdValue& value) {
        Log::Info("Orrin AdsManager AdMob _bannerViewAdmob_OnAdPaid");
        AdsManager::OnBannerAdPaidEvent.Raise(kAdMob, value);
    }));
    handlers_.push_back(view.OnAdImpressionRecorded.Subscribe([&counts] {
        Log::Info("Orrin AdsManager AdMob _bannerViewAdmob_OnAdImpressionRecorded");
        ++counts.shows;
    }));
    handlers_.push_back(view.OnAdClicked.Subscribe([] {
        Log::Info("Orrin AdsManager AdMob _bannerViewAdmob_OnAdClicked");
        AdsManager::OnBannerAdClick.Raise(kAdMob);
    }));
    handlers_.push_back(view.OnAdFullScreenContentOpened.Subscribe(
        [] { Log::Info("Orrin AdsManager AdMob _bannerViewAdmob_OnAdFullScreenContentOpened"); }));
    handlers_.push_back(view.OnAdFullScreenContentClosed.Subscribe(
        [] { Log::Info("Orrin AdsManager AdMob _bannerViewAdmob_OnAdFullScreenContentClosed"); }));
    // A view shows itself when it loads: one the game hid before it loaded must not.
    if (admob_.admobConfig()->IsHideWhenRequest || hiddenByGame_) view.Hide();
}

// Ready here means that a view exists, which is true from its creation on; whether an ad has
// arrived is what `loaded()` tells.
bool AdmobBanner::IsBannerAdAdmobReady() const {
    Log::Info("Orrin AdsManager IsBannerAdAdmobReady");
    return admob_.IsEnableAdmobAd() && _bannerViewAdmob;
}

bool AdmobBanner::ShowBannerAdAdmob() {
    if (!admob_.IsEnableAdmobAd()) return false;
    // Cleared before the request below, which ends by reading this flag: left set, it would hide
    // the very view this call asks for.
    hiddenByGame_ = false;
    if (!_bannerViewAdmob || !_isRequestBannerAdmobSuccess) {
        // A view that has not loaded yet is replaced too. The call answers false, but the new view
        // appears by itself once loaded, unless `IsHideWhenRequest` is set.
        RequestBannerAdmob();
        return false;
    }
    Log::Info("Orrin AdsManager ShowBannerAdAdmob");
    _bannerViewAdmob->Show();
    return true;
}

bool AdmobBanner::HideBannerAdAdmob() {
    // Stops a waiting retry even when the call then returns false. After a hide that follows a
    // failed load, no new load goes out until something requests one, such as a show.
    _tweenRequestBannerAdmob.Cancel();
    if (!admob_.IsEnableAdmobAd()) return false;
    // Set before the view check, so a hide that finds no view and returns false still counts for
    // the next one.
    hiddenByGame_ = true;
    if (!_bannerViewAdmob) return false;
    _bannerViewAdmob->Hide();
    return true;
}

bool AdmobBanner::DestroyBannerAdAdmob() {
    if (!admob_.IsEnableAdmobAd() || !_bannerViewAdmob) return false;
    // Unsubscribed first, so that hiding and destroying the view cannot trigger the handlers.
    UnlistenToBannerAdmobEvents();
    _bannerViewAdmob->Hide();
    _bannerViewAdmob->Destroy();
    _bannerViewAdmob.reset();
    _isRequestBannerAdmobSuccess = false;
    return true;
}

// Shared by failed loads and exceptions. The delayed call is a full request, so it checks
// remove-ads and `CanLoad` again, and the chain of retries ends once either forbids loading.
void AdmobBanner::Retry() {
    _tweenRequestBannerAdmob.After(static_cast<float>(admob_.config().timeDelayRequestAdBanner()),
                                   [this] { RequestBannerAdmob(); });
}

}  // namespace henstorm
