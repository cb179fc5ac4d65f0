#include "meta/SceneBanner.h"

#include "framework/ads/AdsManager.h"
#include "meta/BridgeCalls.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void SceneBanner::OnEnable() {
    // A banner requested hidden, or one that loads after a failed load, waits for someone to show it.
    bannerLoaded_ = AdsManager::OnBannerAdLoad.Subscribe([](EBannerAdNetwork) { BridgeCalls::ShowBanner(); });
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->IsBannerAdsLoaded()) BridgeCalls::ShowBanner();
}

HENSTORM_REGISTER_COMPONENT(SceneBanner, [](ComponentDeclaration<SceneBanner>&) {})

}  // namespace henstorm
