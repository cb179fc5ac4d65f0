#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/json/JsonRecord.h"
#include "platform/sdk/AdsSdkTypes.h"

namespace henstorm {

class Sandbox;

/// How the ads stand-in serves one format (a member of the sandbox file's "ads").
struct SandboxAdFormatSettings {
    /// Chance that a load fills, 0 to 1.
    double fillRate = 1;
    /// Seconds of real time a load takes, 0 to 60.
    double loadSeconds = 0.5;
    /// The load error's message when a load does not fill.
    std::string loadError = "No fill.";
    /// Chance that a show fails, 0 to 1.
    double showFailRate = 0;
    std::string showError = "The ad could not be shown.";
    /// Full-screen formats: seconds on screen before the ad closes by itself (a rewarded one earns its
    /// reward then), 0.5 to 120.
    double durationSeconds = 5;
    /// Full-screen formats: the user closes the ad after this many seconds, -1 for never (-1 to 120).
    double userClosesAfterSeconds = -1;
    /// What each impression pays: millionths of `paidCurrency` (0 sends no paid event), and its
    /// precision (0 unknown, 1 estimated, 2 publisher provided, 3 precise).
    std::int64_t paidValueMicros = 1000;
    std::string paidCurrency = "USD";
    int paidPrecision = 1;

    /// False with "FILE: member 'ads.NAME.field': ..." when a value is out of range.
    bool Check(const Sandbox& sandbox, const std::string& name, std::string& error) const;
};
HENSTORM_JSON_RECORD(SandboxAdFormatSettings, fillRate, loadSeconds, loadError, showFailRate, showError,
                     durationSeconds, userClosesAfterSeconds, paidValueMicros, paidCurrency, paidPrecision)

/// Settings for one ad unit id in place of its format's (absent members take the stand-in's defaults).
struct SandboxAdUnitSettings : SandboxAdFormatSettings {
    std::string id;
};
HENSTORM_JSON_RECORD(SandboxAdUnitSettings, id, fillRate, loadSeconds, loadError, showFailRate, showError,
                     durationSeconds, userClosesAfterSeconds, paidValueMicros, paidCurrency, paidPrecision)

/// The "ads" member of the sandbox file.
struct SandboxAdsSettings {
    /// Seconds of real time the SDK takes to start, 0 to 30.
    double initSeconds = 0.3;
    SandboxAdFormatSettings banner{1, 0.5, "No fill.", 0, "", 0, -1, 300, "USD", 1};
    SandboxAdFormatSettings interstitial{1, 0.8, "No fill.", 0,     "The ad could not be shown.",
                                         5, -1,  6000,       "USD", 1};
    SandboxAdFormatSettings rewarded{1, 1.0, "No fill.", 0,     "The ad could not be shown.",
                                     8, -1,  15000,      "USD", 1};
    SandboxAdFormatSettings rewardedInterstitial{1, 1.0, "No fill.", 0,     "The ad could not be shown.",
                                                 8, -1,  12000,      "USD", 1};
    SandboxAdFormatSettings appOpen{1, 0.6, "No fill.", 0,     "The ad could not be shown.",
                                    4, -1,  4000,       "USD", 1};
    /// Ad unit ids served otherwise than their format.
    std::vector<SandboxAdUnitSettings> adUnits;

    static constexpr double kMaxInitSeconds = 30;

    /// The settings a load of `format` with `adUnitId` plays by.
    const SandboxAdFormatSettings& For(AdFormat format, const std::string& adUnitId) const;
    /// Reads the member "ads" of `sandbox` into `out` and checks its ranges; false with the error.
    static bool Read(Sandbox& sandbox, SandboxAdsSettings& out, std::string& error);
};
HENSTORM_JSON_RECORD(SandboxAdsSettings, initSeconds, banner, interstitial, rewarded, rewardedInterstitial,
                     appOpen, adUnits)

}  // namespace henstorm
