#pragma once

#include <string>
#include <string_view>

#include "platform/json/JsonRecord.h"

namespace henstorm {

/// The framework configuration: a JSON object whose members are these fields; absent members keep their
/// defaults. Also set in the start-up scene, which holds it until the configuration is settled.
struct OrrinConfigData {
    bool IsDebug = false;
    bool IsShowToast = false;
    /// Frames per second: 1 to 240, or -1 for the platform's default.
    int TargetFrameRate = 60;
    bool IsShowTextVersion = false;
    bool IsNeverSleep = true;
    std::string idOrNameApp;
    std::string urlAssetBundle;
    int versionAssetBundle = 1;
    std::string urlConfigAds;
    int versionAds = 1;
    std::string urlConfigWebView;
    int versionWebView = 1;
    std::string urlInAppPurchase;
    int versionIAP = 1;
    std::string urlSocial;
    int versionSocial = 1;
    std::string urlConfigSms;

    static constexpr int kMaxFrameRate = 240;

    /// Reads a configuration text, which may come from the network: it must be a JSON object within the
    /// limits of `RemoteText`, every member of its type, the frame rate in range, every address empty or
    /// http(s). False with one line naming the member otherwise, and `out` is unchanged.
    static bool Parse(std::string_view text, OrrinConfigData& out, std::string& error);
};
HENSTORM_JSON_RECORD(OrrinConfigData, IsDebug, IsShowToast, TargetFrameRate, IsShowTextVersion, IsNeverSleep,
                     idOrNameApp, urlAssetBundle, versionAssetBundle, urlConfigAds, versionAds,
                     urlConfigWebView, versionWebView, urlInAppPurchase, versionIAP, urlSocial, versionSocial,
                     urlConfigSms)

}  // namespace henstorm
