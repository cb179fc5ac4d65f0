#pragma once

#include <string>
#include <vector>

#include "framework/ads/VoskAdmobAppInfo.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// AdMob's settings and ad unit ids. `IsEnableAd` false keeps the ad SDK from starting and every AdMob
/// ad from being requested, reported ready or shown.
struct AdmobConfigData {
    std::string Version;
    bool IsEnableAd = true;
    /// Hide the banner right after each banner request.
    bool IsHideWhenRequest = false;
    /// The id sets in use; each getter picks one at random.
    std::vector<VoskAdmobAppInfo> AndroidAppInfos{VoskAdmobAppInfo{}};
    /// The other platform's id sets; not read.
    std::vector<VoskAdmobAppInfo> IosAppInfos{VoskAdmobAppInfo{}};

    /// A uniformly random entry of `AndroidAppInfos` (the current world's `Random`), or nullptr when
    /// there is none. Valid until the record changes.
    const VoskAdmobAppInfo* GetAppInfo() const;
    // Each picks a set afresh, so two getters in a row may use different sets; "" when there is none.
    std::string GetAppId() const;
    std::string GetAppOpenId() const;
    std::string GetBannerId() const;
    std::string GetBannerMediumId() const;
    std::string GetInterstitialId() const;
    std::string GetRewardId() const;
    std::string GetRewardInterstitialId() const;
    std::string GetNativeId() const;
};
HENSTORM_JSON_RECORD(AdmobConfigData, Version, IsEnableAd, IsHideWhenRequest, AndroidAppInfos, IosAppInfos)

}  // namespace henstorm
