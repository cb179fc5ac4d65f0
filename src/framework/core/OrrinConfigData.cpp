/*
 * Turns configuration text into a checked OrrinConfigData and declares the same record to the
 * scene loader. Parse passes the text through three gates, JSON syntax, member types and value
 * ranges, and works on a copy that replaces the caller's record only after the last one. The range
 * check reports the first problem it meets as a line of text, and an empty line means the record
 * is accepted.
 */
#include "framework/core/OrrinConfigData.h"

#include "framework/core/RemoteText.h"
#include "framework/core/WebAddress.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {
namespace {

std::string Member(std::string_view name, std::string_view problem) {
    return "member '" + std::string(name) + "': " + std::string(problem);
}

// The first value of a parsed record that is out of range, as an error; empty when all are fine.
std::string RangeProblem(const OrrinConfigData& c) {
    // -1 skips the range test, so -1, 1 and 240 pass while 0, -2 and 241 are refused.
    if (c.TargetFrameRate != -1 &&
        (c.TargetFrameRate < 1 || c.TargetFrameRate > OrrinConfigData::kMaxFrameRate))
        return Member("TargetFrameRate", "expected -1 or 1 to " +
                                             std::to_string(OrrinConfigData::kMaxFrameRate) + ", got " +
                                             std::to_string(c.TargetFrameRate));
    // Each address is paired with its JSON name so that the error can say which member is wrong. A
    // new address member needs a row here, or its value goes unchecked.
    const std::pair<const char*, const std::string*> addresses[] = {{"urlAssetBundle", &c.urlAssetBundle},
                                                                    {"urlConfigAds", &c.urlConfigAds},
                                                                    {"urlConfigWebView", &c.urlConfigWebView},
                                                                    {"urlInAppPurchase", &c.urlInAppPurchase},
                                                                    {"urlSocial", &c.urlSocial},
                                                                    {"urlConfigSms", &c.urlConfigSms}};
    for (const auto& [name, address] : addresses)
        if (!address->empty() && !WebAddress::IsWeb(*address))
            return Member(name, "expected an empty or http(s) address");
    const std::pair<const char*, int> versions[] = {{"versionAssetBundle", c.versionAssetBundle},
                                                    {"versionAds", c.versionAds},
                                                    {"versionWebView", c.versionWebView},
                                                    {"versionIAP", c.versionIAP},
                                                    {"versionSocial", c.versionSocial}};
    // Addresses are checked before versions, so a text with a bad address and a negative version
    // reports the address.
    for (const auto& [name, version] : versions)
        if (version < 0)
            return Member(name, "expected a version of 0 or more, got " + std::to_string(version));
    return "";
}

}  // namespace

bool OrrinConfigData::Parse(std::string_view text, OrrinConfigData& out, std::string& error) {
    nlohmann::json value;
    if (!RemoteText::Parse(text, value, error)) return false;
    // Well-formed JSON such as `[]` or `5` gets past the parser but has no members to read, so it
    // is refused here.
    if (!value.is_object()) {
        error = "expected a JSON object";
        return false;
    }
    // Starting from a copy of `out` gives absent members the values the caller already had: with a
    // frame rate of 30 in `out`, a text that leaves out TargetFrameRate keeps 30, not the struct's
    // 60. The copy also takes any partial read, so `out` stays whole on failure.
    OrrinConfigData read = out;
    if (!ReadJsonRecordFromValue(value, read, &error)) return false;
    // The assignment also clears `error` when the ranges are fine, so a successful call leaves it
    // empty.
    if (error = RangeProblem(read); !error.empty()) return false;
    out = std::move(read);
    return true;
}

// The start-up scene sets the values in force until the configuration is settled.
HENSTORM_REGISTER_RECORD(OrrinConfigData, [](RecordDeclaration<OrrinConfigData>& d) {
    // These names repeat the JSON record's list in the header. A new member has to be added to
    // both to be settable from the scene and from a text.
    d.Field("IsDebug", &OrrinConfigData::IsDebug);
    d.Field("IsShowToast", &OrrinConfigData::IsShowToast);
    d.Field("TargetFrameRate", &OrrinConfigData::TargetFrameRate);
    d.Field("IsShowTextVersion", &OrrinConfigData::IsShowTextVersion);
    d.Field("IsNeverSleep", &OrrinConfigData::IsNeverSleep);
    d.Field("idOrNameApp", &OrrinConfigData::idOrNameApp);
    d.Field("urlAssetBundle", &OrrinConfigData::urlAssetBundle);
    d.Field("versionAssetBundle", &OrrinConfigData::versionAssetBundle);
    d.Field("urlConfigAds", &OrrinConfigData::urlConfigAds);
    d.Field("versionAds", &OrrinConfigData::versionAds);
    d.Field("urlConfigWebView", &OrrinConfigData::urlConfigWebView);
    d.Field("versionWebView", &OrrinConfigData::versionWebView);
    d.Field("urlInAppPurchase", &OrrinConfigData::urlInAppPurchase);
    d.Field("versionIAP", &OrrinConfigData::versionIAP);
    d.Field("urlSocial", &OrrinConfigData::urlSocial);
    d.Field("versionSocial", &OrrinConfigData::versionSocial);
    d.Field("urlConfigSms", &OrrinConfigData::urlConfigSms);
})

}  // namespace henstorm
