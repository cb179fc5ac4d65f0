/*
 * Shows one ad of a chosen format as soon as that becomes possible. `Install` puts the behaviour
 * on an object that survives scene loads, and `Update` then calls `TryShow` each frame outside the
 * start-up scene until it reports success. `TryShow` pairs a readiness check with the manager's
 * show call, and a false from either just means another try next frame. A single name table serves
 * both the parsing of the format and the log line.
 */
#include "app/AdShowcase.h"

#include <array>
#include <utility>

#include "framework/ads/AdsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {
namespace {

using Format = AdShowcase::Format;

// `FormatNames` spells out the same names by hand, so a new format has to be added there as well
// as here and in the enum.
constexpr std::array<std::pair<const char*, Format>, 8> kNames = {
    {{"banner", Format::Banner},
     {"mediumBanner", Format::MediumBanner},
     {"interstitial", Format::Interstitial},
     {"rewarded", Format::Rewarded},
     {"rewardedInterstitial", Format::RewardedInterstitial},
     {"appOpen", Format::AppOpen},
     {"houseBanner", Format::HouseBanner},
     {"housePanel", Format::HousePanel}}};

const char* NameOf(Format format) {
    for (const auto& [name, member] : kNames)
        if (member == format) return name;
    return "";
}

}  // namespace

// The match is exact and case-sensitive: "appOpen" is found, "AppOpen" gives none.
std::optional<AdShowcase::Format> AdShowcase::FormatNamed(const std::string& name) {
    for (const auto& [known, format] : kNames)
        if (name == known) return format;
    return std::nullopt;
}

const char* AdShowcase::FormatNames() {
    return "banner, mediumBanner, interstitial, rewarded, rewardedInterstitial, appOpen, houseBanner, "
           "housePanel";
}

void AdShowcase::Install(World& world, Format format) {
    GameObject& object = world.CreateObject("[AdShowcase]");
    GameObject::DontDestroyOnLoad(&object);
    // The format is set only after `AddComponent` returns; code run during that call would still
    // see the default, Rewarded.
    object.AddComponent<AdShowcase>().format_ = format;
}

void AdShowcase::Update() {
    // `shown_` is tested first, so after success the object stays but does no more work.
    if (shown_ || gameObject().world().activeScene().buildIndex == 0) return;  // the start-up scene
    if (TryShow()) {
        shown_ = true;
        Log::Info(std::string("--show-ad: showing ") + NameOf(format_));
    }
}

// Each check asks without starting a load, so polling every frame never floods the ad SDK.
bool AdShowcase::TryShow() {
    AdsManager* ads = AdsManager::Instance();
    // A manager that is absent or has not started yet is no error; the next frame asks again.
    if (!ads || !ads->adsStarted()) return false;
    AdmobAdapter& admob = ads->admob();
    const bool house = format_ == Format::HouseBanner || format_ == Format::HousePanel;
    // The flag keeps the per-frame polling from asking again. It is set only past the started
    // check above, so the one request is not spent too early.
    if (house && !houseAdsAsked_) {
        houseAdsAsked_ = true;
        ads->InitWebViewScroll();
        ads->LoadWebViewScroll();
    }
    switch (format_) {
        case Format::Banner:
            // The order matters here and in the cases below: the show call runs only once the
            // readiness check has passed.
            return admob.banner().loaded() && ads->ShowBannerAds();
        case Format::MediumBanner:
            return admob.mediumBanner().hasView() && ads->ShowBannerMediumAds();
        case Format::Interstitial:
            return ads->IsInterstitialAdsReady(false) && ads->ShowInterstitialAds();
        case Format::Rewarded:
            return ads->IsRewardAdsReady(false) && ads->ShowRewardAds();
        case Format::RewardedInterstitial:
            return admob.rewardedInterstitial().held() && ads->ShowRewardInterstitialAds();
        case Format::AppOpen:
            return ads->IsAppOpenAdsReady() && ads->ShowAppOpenAds();
        case Format::HouseBanner:
            // In the banner's place: a screen showing a house banner hides the network's.
            if (!ads->IsBannerWebViewReady() || !ads->ShowBannerWebView()) return false;
            // Reached only after the house banner was shown, so a failed try leaves the network
            // banner in place.
            ads->HideBannerAds();
            return true;
        case Format::HousePanel:
            return ads->webView().isLoadWebViewCompleted && ads->ShowInterstitialWebView();
    }
    // Each listed format returns from its case. Leaving out a default lets compilers warn when a
    // new format is not handled.
    return false;
}

}  // namespace henstorm
