/*
 * Reads the "ads" section, checks its ranges and picks the settings that a load or show plays by.
 * Read fills a working copy and runs Check on each format and each ad unit, so the caller's
 * settings change only when the whole section is valid. For is the lookup used afterwards.
 */
#include "platform/sdk/SandboxAdsSettings.h"

#include "platform/sdk/Sandbox.h"

namespace henstorm {

bool SandboxAdFormatSettings::Check(const Sandbox& sandbox, const std::string& name,
                                    std::string& error) const {
    const std::string section = "ads." + name;
    // The chain stops at the first value out of range, so the error names that one.
    return sandbox.CheckRange(section, "fillRate", fillRate, 0, 1, error) &&
           sandbox.CheckRange(section, "loadSeconds", loadSeconds, 0, 60, error) &&
           sandbox.CheckRange(section, "showFailRate", showFailRate, 0, 1, error) &&
           sandbox.CheckRange(section, "durationSeconds", durationSeconds, name == "banner" ? 0 : 0.5, 120,
                              error) &&
           sandbox.CheckRange(section, "userClosesAfterSeconds", userClosesAfterSeconds, -1, 120, error) &&
           sandbox.CheckRange(section, "paidValueMicros", static_cast<double>(paidValueMicros), 0, 1e9,
                              error) &&
           sandbox.CheckRange(section, "paidPrecision", paidPrecision, 0, 3, error);
}

const SandboxAdFormatSettings& SandboxAdsSettings::For(AdFormat format, const std::string& adUnitId) const {
    // A matching id wins over the format, whichever format was asked for, and the first of two
    // equal ids is used. The reference returned points into this object.
    for (const SandboxAdUnitSettings& unit : adUnits)
        if (unit.id == adUnitId) return unit;
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
        case AdFormat::RewardedInterstitial:
            return rewardedInterstitial;
        case AdFormat::AppOpen:
            break;
    }
    // App open leaves the switch to end here, so the function returns a value on every path.
    return appOpen;
}

bool SandboxAdsSettings::Read(Sandbox& sandbox, SandboxAdsSettings& out, std::string& error) {
    SandboxAdsSettings read = out;
    if (!sandbox.Read("ads", read, error) ||
        !sandbox.CheckRange("ads", "initSeconds", read.initSeconds, 0, kMaxInitSeconds, error))
        return false;
    const std::pair<const char*, const SandboxAdFormatSettings*> formats[] = {
        {"banner", &read.banner},
        {"interstitial", &read.interstitial},
        {"rewarded", &read.rewarded},
        {"rewardedInterstitial", &read.rewardedInterstitial},
        {"appOpen", &read.appOpen}};
    for (const auto& [name, settings] : formats)
        if (!settings->Check(sandbox, name, error)) return false;
    for (std::size_t i = 0; i < read.adUnits.size(); ++i)
        if (!read.adUnits[i].Check(sandbox, "adUnits[" + std::to_string(i) + "]", error)) return false;
    out = std::move(read);
    return true;
}

}  // namespace henstorm
