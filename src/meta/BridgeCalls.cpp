#include "meta/BridgeCalls.h"

#include <string>

#include "framework/ads/AdsManager.h"
#include "meta/AllServicesControls.h"
#include "platform/engine/Log.h"

namespace henstorm {
namespace {

// The bridge lives in the start-up scene; a scene started on its own (tests, tools) runs without it.
template <class Call>
void WithBridge(Call call) {
    if (AllServicesControls* bridge = AllServicesControls::Instance.Get()) call(*bridge);
}

}  // namespace

void BridgeCalls::ShowInterstitials() { WithBridge([](AllServicesControls& b) { b.ShowInterstitials(); }); }
void BridgeCalls::ShowBanner() { WithBridge([](AllServicesControls& b) { b.ShowBanner(); }); }
void BridgeCalls::HideBanner() { WithBridge([](AllServicesControls& b) { b.HideBanner(); }); }
void BridgeCalls::ShowRewardedAds() { WithBridge([](AllServicesControls& b) { b.ShowRewardedAds(); }); }
void BridgeCalls::ShowLeaderboardUI() { WithBridge([](AllServicesControls& b) { b.ShowLeaderboardUI(); }); }

// Readiness is asked of the ads manager itself, as the screens always did.
bool BridgeCalls::IsRewardAdsReady(bool load) {
    AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsRewardAdsReady(load);
}

void BridgeCalls::PurchaseCoinPack(int coins) {
    WithBridge([coins](AllServicesControls& b) {
        switch (coins) {
            case 5000: return b.Purchase_Product_IAP5000();
            case 12000: return b.Purchase_Product_IAP12000();
            case 30000: return b.Purchase_Product_IAP30000();
            case 60000: return b.Purchase_Product_IAP60000();
            case 130000: return b.Purchase_Product_IAP130000();
            case 350000: return b.Purchase_Product_IAP350000();
            default: Log::Warning("BridgeCalls: no coin pack of " + std::to_string(coins) + " coins");
        }
    });
}

}  // namespace henstorm
