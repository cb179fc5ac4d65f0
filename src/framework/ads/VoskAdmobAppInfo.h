/*
 * Keeps an application's AdMob ids in one plain struct: a label and an id for the application
 * itself, then a pair for each kind of ad. The struct has no logic of its own. The macro after it
 * names the same fields to the JSON layer, so the two lists have to change together.
 */
#pragma once

#include <string>

#include "platform/json/JsonRecord.h"
#include "platform/sdk/AdsSdk.h"

namespace henstorm {

/// One set of AdMob ad unit ids, each beside a descriptive label. The ids default to the ad SDK's
/// published test ids; real ids are configuration values.
struct VoskAdmobAppInfo {
    std::string AppName = "_appName";
    std::string AppId = AdsSdk::TestIds::App;
    std::string AppOpenName = "_openAppName";
    std::string AppOpenId = AdsSdk::TestIds::AppOpen;
    std::string BannerName = "_bannerName";
    std::string BannerId = AdsSdk::TestIds::Banner;
    std::string BannerMediumName = "_bannerMediumName";
    // Starts with the same test id as `BannerId`, so the two banner sizes differ by id only once
    // configuration gives them separate values.
    std::string BannerMediumId = AdsSdk::TestIds::Banner;
    std::string InterstitialName = "_interstitialName";
    std::string InterstitialId = AdsSdk::TestIds::Interstitial;
    std::string InterstitialVideoName = "_interstitialVideoName";
    std::string InterstitialVideoId = AdsSdk::TestIds::InterstitialVideo;
    std::string RewardName = "_rewardName";
    std::string RewardId = AdsSdk::TestIds::Rewarded;
    std::string RewardInterstitialName = "_rewardInterstitialName";
    std::string RewardInterstitialId = AdsSdk::TestIds::RewardedInterstitial;
    std::string NativeAdvancedName = "_nativeAdvancedName";
    std::string NativeAdvancedId = AdsSdk::TestIds::Native;
    std::string NativeAdvancedVideoName = "_nativeAdvancedVideoName";
    std::string NativeAdvancedVideoId = AdsSdk::TestIds::NativeVideo;
};
// Names the twenty fields of the struct, label before id, in the order they are declared. A field
// added to the struct but not here would stay outside the JSON record.
HENSTORM_JSON_RECORD(VoskAdmobAppInfo, AppName, AppId, AppOpenName, AppOpenId, BannerName, BannerId,
                     BannerMediumName, BannerMediumId, InterstitialName, InterstitialId,
                     InterstitialVideoName, InterstitialVideoId, RewardName, RewardId, RewardInterstitialName,
                     RewardInterstitialId, NativeAdvancedName, NativeAdvancedId, NativeAdvancedVideoName,
                     NativeAdvancedVideoId)

}  // namespace henstorm
