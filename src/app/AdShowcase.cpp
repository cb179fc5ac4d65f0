#include "app/AdShowcase.h"

#include "framework/ads/AdsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {

std::optional<AdStats::Slot> AdShowcase::FormatNamed(const std::string& name) {
    for (std::size_t i = 0; i < AdStats::kSlots; ++i) {
        const auto slot = static_cast<AdStats::Slot>(i);
        if (name == AdStats::NameOf(slot)) return slot;
    }
    return std::nullopt;
}

const char* AdShowcase::FormatNames() {
    return "banner, mediumBanner, interstitial, rewarded, rewardedInterstitial, appOpen";
}

void AdShowcase::Install(World& world, AdStats::Slot format) {
    GameObject& object = world.CreateObject("[AdShowcase]");
    GameObject::DontDestroyOnLoad(&object);
    object.AddComponent<AdShowcase>().format_ = format;
}

void AdShowcase::Update() {
    if (shown_ || gameObject().world().activeScene().buildIndex == 0) return;  // the start-up scene
    if (TryShow()) {
        shown_ = true;
        Log::Info(std::string("--show-ad: showing ") + AdStats::NameOf(format_));
    }
}

// Each check asks without starting a load, so polling every frame never floods the ad SDK.
bool AdShowcase::TryShow() const {
    AdsManager* ads = AdsManager::Instance();
    if (!ads || !ads->adsStarted()) return false;
    AdmobAdapter& admob = ads->admob();
    switch (format_) {
        case AdStats::Slot::Banner:
            return admob.banner().loaded() && ads->ShowBannerAds();
        case AdStats::Slot::MediumBanner:
            return admob.mediumBanner().hasView() && ads->ShowBannerMediumAds();
        case AdStats::Slot::Interstitial:
            return ads->IsInterstitialAdsReady(false) && ads->ShowInterstitialAds();
        case AdStats::Slot::Rewarded:
            return ads->IsRewardAdsReady(false) && ads->ShowRewardAds();
        case AdStats::Slot::RewardedInterstitial:
            return admob.rewardedInterstitial().held() && ads->ShowRewardInterstitialAds();
        case AdStats::Slot::AppOpen:
            return ads->IsAppOpenAdsReady() && ads->ShowAppOpenAds();
    }
    return false;
}

}  // namespace henstorm
