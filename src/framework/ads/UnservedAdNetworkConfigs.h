/*
 * Declares plain settings records for ad networks and registers each with HENSTORM_JSON_RECORD
 * right after its definition. Larger settings are built from smaller ones: an id record, an
 * application record, then a config with a switch and separate Android and iOS parts. Inner
 * records are defined and registered ahead of those that contain them. The macro receives just the
 * type and member names, so a renamed or added member has to be changed in its list too.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/ads/EAdBannerSize.h"
#include "platform/json/JsonRecord.h"

// Settings of the networks that have no adapter here: accepted in ad configurations and kept in the
// record, so a text written for a build with those adapters reads unchanged, but never read.

namespace henstorm {

// Innermost of three levels: zones sit in an application, and applications sit in the config's
// platform lists.
struct VoskAdColonyZone {
    std::string ZoneName, ZoneId;
};
HENSTORM_JSON_RECORD(VoskAdColonyZone, ZoneName, ZoneId)

struct VoskAdColonyAppInfo {
    std::string AppName, AppId;
    std::vector<VoskAdColonyZone> Zones;
};
HENSTORM_JSON_RECORD(VoskAdColonyAppInfo, AppName, AppId, Zones)

struct VoskAdColonyConfigData {
    bool EnableAd = false;
    // Both platform lists are kept whatever platform the build is for, as no conditional
    // compilation picks one.
    std::vector<VoskAdColonyAppInfo> AndroidInfos, IosInfos;
};
HENSTORM_JSON_RECORD(VoskAdColonyConfigData, EnableAd, AndroidInfos, IosInfos)

struct UnityAdAppInfo {
    // Each format has its own placement id, all in one flat record per application.
    std::string NameApp, IdApp, IdAd, BannerPlacementId, InterstitialPlacementId, VideoPlacementId,
        RewardPlacementId;
};
HENSTORM_JSON_RECORD(UnityAdAppInfo, NameApp, IdApp, IdAd, BannerPlacementId, InterstitialPlacementId,
                     VideoPlacementId, RewardPlacementId)

struct UnityAdConfigData {
    bool enableAd = false, testMode = false;
    std::vector<UnityAdAppInfo> AndroidAppInfos, IosAppInfos;
};
HENSTORM_JSON_RECORD(UnityAdConfigData, enableAd, testMode, AndroidAppInfos, IosAppInfos)

struct VungleConfigData {
    // Holds the switch alone, with no ids for either platform.
    bool enableAd = false;
};
HENSTORM_JSON_RECORD(VungleConfigData, enableAd)

struct FacebookAdConfigData {
    bool enableAd = false;
    // Bare id strings in one list per format and platform, with no application record to group
    // them.
    std::vector<std::string> androidBannerIds, androidInterstitialIds, androidRewardIds, iosBannerIds,
        iosInterstitialIds, iosRewardIds;
};
HENSTORM_JSON_RECORD(FacebookAdConfigData, enableAd, androidBannerIds, androidInterstitialIds,
                     androidRewardIds, iosBannerIds, iosInterstitialIds, iosRewardIds)

struct VoskChartboostApp {
    std::string AppId, AppSignature;
};
HENSTORM_JSON_RECORD(VoskChartboostApp, AppId, AppSignature)

struct VoskChartboostConfigData {
    // Off by default, so a record that was never filled in counts as disabled.
    bool EnableAd = false;
    std::vector<VoskChartboostApp> AndroidApps, IosApps;
};
HENSTORM_JSON_RECORD(VoskChartboostConfigData, EnableAd, AndroidApps, IosApps)

struct VoskMopubPlatformComponent {
    // The switch sits in the platform's component and not in the config, so Android and iOS are
    // turned on separately.
    bool EnableAd = false;
    std::string AppName, AppId, BannerName, BannerId, InterstitialName, InterstitialId, RewardName, RewardId,
        NativeAdvancedName, NativeAdvancedId;
};
HENSTORM_JSON_RECORD(VoskMopubPlatformComponent, EnableAd, AppName, AppId, BannerName, BannerId,
                     InterstitialName, InterstitialId, RewardName, RewardId, NativeAdvancedName,
                     NativeAdvancedId)

struct VoskMopubConfigComponent {
    // One component for each platform, not a list, so a platform describes a single application
    // here.
    VoskMopubPlatformComponent AndroidComponent, IosComponent;
};
HENSTORM_JSON_RECORD(VoskMopubConfigComponent, AndroidComponent, IosComponent)

struct VoskIronSourceComponent {
    bool enableAd = false;
    // The leading underscores are part of the member names and must be spelled the same in the
    // macro's list.
    std::vector<std::string> _androidIds, _iosIds;
};
HENSTORM_JSON_RECORD(VoskIronSourceComponent, enableAd, _androidIds, _iosIds)

/// The ids an AppLovin adapter would need (none exists; AppLovin is never ready).
struct VoskAppLovinAppComponent {
    // Names start with a label while ids start empty, so a default record reads as named but holds
    // no usable id.
    std::string AppName = "AppLovin";
    std::string AppId;
    std::string BannerName = "Max Banner";
    std::string BannerId;
    std::string InterstitialName = "Max Interstitial";
    std::string InterstitialId;
    std::string RewardName = "Max Reward";
    std::string RewardId;
    std::string AppOpenName = "Max Open";
    std::string AppOpenId;
    std::string MRecName = "Max MREC";
    std::string MRecId;
    // The one member here that is not a string; it stays Adaptive unless set.
    EAdBannerSize AdBannerSize = EAdBannerSize::Adaptive;
};
HENSTORM_JSON_RECORD(VoskAppLovinAppComponent, AppName, AppId, BannerName, BannerId, InterstitialName,
                     InterstitialId, RewardName, RewardId, AppOpenName, AppOpenId, MRecName, MRecId,
                     AdBannerSize)

struct VoskAppLovinAdComponent {
    // Starts true, unlike the switches of the other records here, so a default value counts as
    // enabled even with both lists empty.
    bool EnableAd = true;
    std::vector<VoskAppLovinAppComponent> AndroidAppInfos, IosAppInfos;
};
HENSTORM_JSON_RECORD(VoskAppLovinAdComponent, EnableAd, AndroidAppInfos, IosAppInfos)

}  // namespace henstorm
