#pragma once

#include "framework/core/ManualSingletonMono.h"

namespace henstorm {

/// The AppLovin network's manager: a placeholder with no adapter behind it. Placed in a scene it is the
/// single instance and answers every question with false, so reward buttons that ask it stay off.
class AppLovinManager : public ManualSingletonMono<AppLovinManager> {
public:
    bool IsRewardAdsReady() const { return false; }
    bool IsInterstitialAdsReady() const { return false; }
    bool ShowRewardAds() { return false; }
    bool ShowInterstitialAds() { return false; }
};

}  // namespace henstorm
