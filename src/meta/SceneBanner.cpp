#include "meta/SceneBanner.h"

#include "framework/ads/AdsManager.h"
#include "meta/AllServicesControls.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

void ShowBanner() {
    if (AllServicesControls* bridge = AllServicesControls::Instance.Get()) bridge->ShowBanner();
}

}  // namespace

void SceneBanner::OnEnable() {
    // A banner requested hidden, or one that loads after a failed load, waits for someone to show it.
    bannerLoaded_ = AdsManager::OnBannerAdLoad.Subscribe([](EBannerAdNetwork) { ShowBanner(); });
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsBannerAdsLoaded()) ShowBanner();
}

HENSTORM_REGISTER_COMPONENT(SceneBanner, [](ComponentDeclaration<SceneBanner>&) {})

}  // namespace henstorm
