/*
 * Lays a parsed JSON object over an `AdConfigData`. `Read` hands a working copy to `ReadAll`,
 * which calls one helper per member, and the copy replaces the caller's record only when all of
 * them return. Problems take two routes: a thrown error climbs to `Read`, gaining member names on
 * the way, and refuses the object, while an unknown name or number goes to `Skip` and reading
 * continues. An absent key leaves its target alone in each of the helpers here.
 */
#include "framework/ads/AdConfigReader.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/json/JsonValue.h"

namespace henstorm {
namespace {

using nlohmann::json;

// A list of this type does not own its pairs. The tables below stay valid for the whole run
// because the array behind an `initializer_list` lives as long as the list object it initialises,
// here a namespace-scope constant.
template <class E>
using EnumNames = std::initializer_list<std::pair<const char*, E>>;

// Names are matched exactly, including case. The same nine names are declared for scene files, so
// a new position belongs in both tables.
const EnumNames<EAdPosition> kPositions = {{"Top", EAdPosition::Top},
                                           {"Bottom", EAdPosition::Bottom},
                                           {"TopLeft", EAdPosition::TopLeft},
                                           {"TopRight", EAdPosition::TopRight},
                                           {"BottomLeft", EAdPosition::BottomLeft},
                                           {"BottomRight", EAdPosition::BottomRight},
                                           {"Center", EAdPosition::Center},
                                           {"CenterLeft", EAdPosition::CenterLeft},
                                           {"CenterRight", EAdPosition::CenterRight}};
// Wider than the scene table: text may name sizes that scenes cannot, and the adapter's
// `BannerSizeOf` maps those without a case of their own to the adaptive size.
const EnumNames<EAdBannerSize> kSizes = {{"None", EAdBannerSize::None},
                                         {"Standard", EAdBannerSize::Standard},
                                         {"SmartBanner", EAdBannerSize::SmartBanner},
                                         {"AnchoredAdaptive", EAdBannerSize::AnchoredAdaptive},
                                         {"Banner", EAdBannerSize::Banner},
                                         {"MediumRectangle", EAdBannerSize::MediumRectangle},
                                         {"IABBanner", EAdBannerSize::IABBanner},
                                         {"Leaderboard", EAdBannerSize::Leaderboard},
                                         {"Adaptive", EAdBannerSize::Adaptive}};
const EnumNames<EAdType> kAdTypes = {{"None", EAdType::None},
                                     {"Banner", EAdType::Banner},
                                     {"Interstitial", EAdType::Interstitial},
                                     {"Rewarded", EAdType::Rewarded},
                                     {"Video", EAdType::Video},
                                     {"Native", EAdType::Native},
                                     {"AppOpen", EAdType::AppOpen},
                                     {"RewardInterstitial", EAdType::RewardInterstitial},
                                     {"MREC", EAdType::MREC}};

// `dump()` prints the value as JSON, so strings keep their quotes. With path
// `adOrderAndroid.bannerAdsOrder[1]` and value "Foo" the line ends in:
// adOrderAndroid.bannerAdsOrder[1]: unknown network "Foo" skipped.
void Skip(const std::string& path, const json& value, const char* what) {
    Log::Warning("Orrin AdsManager ad configuration: " + path + ": " + what + " " + value.dump() +
                 " skipped");
}

// A whole number or a member name of E, if `value` is one.
template <class E>
std::optional<E> EnumValue(const json& value, const EnumNames<E>& names) {
    // The JSON library compares numbers by value across integer and floating types, so 2 and 2.0
    // both match the member numbered 2, while 2.5 matches none. Checking the type first keeps
    // `get_ref` from throwing on a value that is not a string.
    for (const auto& [name, member] : names) {
        if (value.is_string() && value.get_ref<const std::string&>() == name) return member;
        if (value.is_number() && value == static_cast<int>(member)) return member;
    }
    return std::nullopt;
}

// A value without a match is logged and `out` keeps what it had. This holds for any JSON type, so
// null or an array is skipped here as well and does not refuse the object.
template <class E>
void ReadEnum(const json& object, const char* name, E& out, const EnumNames<E>& names) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if (auto value = EnumValue(*found, names))
        out = *value;
    else
        Skip(name, *found, "unknown value");
}

// Gives the network for a known name or a whole member number, and nothing for the rest, including
// null and booleans. It never throws for an unknown entry, which lets `ReadOrder` drop that entry
// alone.
template <class Network>
std::optional<Network> NetworkValue(const json& value) {
    if (value.is_string()) return AdNetworks::Find<Network>(value.get_ref<const std::string&>());
    // A float passes if it has no fraction: 2.0 goes on, 2.5 is turned away.
    if (!value.is_number_integer() && !(value.is_number_float() && std::trunc(value.get<double>()) == value))
        return std::nullopt;
    const double number = value.get<double>();
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined behaviour; 1e20 stops at the second test and never reaches `IsMember`.
    if (number < 0 || number > 1000 || !AdNetworks::IsMember<Network>(static_cast<int>(number)))
        return std::nullopt;
    return static_cast<Network>(static_cast<int>(number));
}

// Replaces the whole list and does not append. A present array with no known network therefore
// leaves an empty list, which means the ad type is never served, whereas an absent key keeps the
// earlier list.
template <class Network>
void ReadOrder(const json& object, const char* name, const std::string& prefix, std::vector<Network>& out) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    // Null counts as a wrong type here, unlike for the records below, where it clears the value.
    if (!found->is_array()) {
        JsonValue::Error error("expected an array of networks, got " + std::string(found->type_name()));
        error.AddMember(name);
        throw error;
    }
    // Collected apart from `out`, which changes only after the whole array has been read.
    std::vector<Network> order;
    for (std::size_t i = 0; i < found->size(); ++i) {
        // The logged index is the place in the text, not in the result: ["AdMob", "Foo",
        // "UnityAds"] reports [1] and yields two networks, in their original sequence.
        if (auto network = NetworkValue<Network>((*found)[i]))
            order.push_back(*network);
        else
            Skip(prefix + name + "[" + std::to_string(i) + "]", (*found)[i], "unknown network");
    }
    out = std::move(order);
}

// Looks at presence alone, so a key with a null value counts too. The names must match those in
// `ReadOrders`: a key missing here would be ignored whenever it is the only order at the top
// level.
bool HasOrders(const json& object) {
    for (const char* name : {"rewardAdOrder", "rewardInterstitalAdOrder", "interstitialAdsOrder",
                             "videoAdsOrder", "bannerAdsOrder", "appOpenAdsOrder"})
        if (object.contains(name)) return true;
    return false;
}

// Each list is replaced on its own, and lists without a key stay as they are. `prefix` serves the
// log path alone: empty at the top level, "adOrderAndroid." inside that record.
void ReadOrders(const json& object, const std::string& prefix, AdOrderData& orders) {
    ReadOrder(object, "rewardAdOrder", prefix, orders.rewardAdOrder);
    ReadOrder(object, "rewardInterstitalAdOrder", prefix, orders.rewardInterstitalAdOrder);
    ReadOrder(object, "interstitialAdsOrder", prefix, orders.interstitialAdsOrder);
    ReadOrder(object, "videoAdsOrder", prefix, orders.videoAdsOrder);
    ReadOrder(object, "bannerAdsOrder", prefix, orders.bannerAdsOrder);
    ReadOrder(object, "appOpenAdsOrder", prefix, orders.appOpenAdsOrder);
}

// Null clears the record, and another type than object throws. It does not go through
// `ReadRecord`, because `ReadOrders` can skip a single unknown network and keep the others.
void ReadOrderRecord(const json& object, const char* name, std::optional<AdOrderData>& out) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if (found->is_null()) return out.reset();
    if (!found->is_object()) {
        JsonValue::Error error("expected an object, got " + std::string(found->type_name()));
        error.AddMember(name);
        throw error;
    }
    // Starts from the struct's defaults, not from the record already in `out`. A text with just
    // "bannerAdsOrder" thus resets the interstitial order to AdMob, UnityAds, even if `out` held
    // another one.
    AdOrderData orders;
    try {
        ReadOrders(*found, std::string(name) + ".", orders);
    } catch (JsonValue::Error& error) {
        // The error already carries the inner list's name; this adds the enclosing record's. It is
        // caught by reference, so the bare `throw` passes on the same object with both.
        error.AddMember(name);
        throw;
    }
    out = std::move(orders);
}

// A settings record of its own; null reads as absent.
template <class Record>
void ReadRecord(const json& object, const char* name, std::optional<Record>& out) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    if (found->is_null()) return out.reset();
    // A fresh record, so settings held in `out` before are not merged in. If `ReadMember` throws,
    // `out` has not been touched.
    Record record{};
    JsonValue::ReadMember(object, name, record);
    out = std::move(record);
}

// A whole number of seconds or counts, clamped to `range` (a value outside it is reported).
void ReadClamped(const json& object, const char* name, int& out, AdConfigReader::Range range) {
    const auto found = object.find(name);
    if (found == object.end()) return;
    // Read as a double so that a fraction or a number too large for an int can still be seen and
    // handled before narrowing.
    double number = 0;
    JsonValue::ReadMember(object, name, number);
    if (std::trunc(number) != number) {
        JsonValue::Error error("expected a whole number, got " + found->dump());
        error.AddMember(name);
        throw error;
    }
    // Clamping comes before the cast, which keeps the cast within int. For `timeDelayRequestAd`, 0
    // becomes 1 and 5000 becomes 3600, each with a warning; 3600 itself passes silently.
    const double clamped = std::clamp(number, double(range.min), double(range.max));
    if (clamped != number)
        Log::Warning("Orrin AdsManager ad configuration: " + std::string(name) + ": " + found->dump() +
                     " clamped to " + std::to_string(int(clamped)));
    out = static_cast<int>(clamped);
}

// The sequence is fixed by these calls, not by the text. It matters for the order lists, where two
// places in the text can write the same record.
void ReadAll(const json& o, AdConfigData& c) {
    JsonValue::ReadMember(o, "IsTestAds", c.IsTestAds);
    JsonValue::ReadMember(o, "IsEnableAds", c.IsEnableAds);
    JsonValue::ReadMember(o, "IdDeviceTests", c.IdDeviceTests);
    ReadEnum(o, "AdPosition", c.AdPosition, kPositions);
    ReadEnum(o, "AdBannerPosition", c.AdBannerPosition, kPositions);
    ReadEnum(o, "AdBannerSize", c.AdBannerSize, kSizes);
    ReadEnum(o, "AdBannerMediumPosition", c.AdBannerMediumPosition, kPositions);
    ReadEnum(o, "AdBannerMediumSize", c.AdBannerMediumSize, kSizes);
    JsonValue::ReadMember(o, "AppOpenOrientation", c.AppOpenOrientation);
    ReadEnum(o, "AdShowBackApp", c.AdShowBackApp, kAdTypes);
    ReadOrderRecord(o, "adOrderAndroid", c.adOrderAndroid);
    ReadOrderRecord(o, "adOrderIos", c.adOrderIos);
    // Must follow the `adOrderAndroid` line, which replaces that record whole and would wipe these
    // lists. If the nested record says ["AdMob"] for banners and the top level says ["Applovin"],
    // the result is Applovin, and lists not given at the top level keep their nested values.
    if (HasOrders(o)) ReadOrders(o, "", c.androidOrders());
    JsonValue::ReadMember(o, "ForChild", c.ForChild);
    ReadRecord(o, "adColonyConfigData", c.adColonyConfigData);
    ReadRecord(o, "admobConfig", c.admobConfig);
    ReadRecord(o, "unityAdConfig", c.unityAdConfig);
    ReadRecord(o, "vungleConfig", c.vungleConfig);
    ReadRecord(o, "facebookAdConfig", c.facebookAdConfig);
    ReadRecord(o, "chartboostConfigData", c.chartboostConfigData);
    ReadRecord(o, "mopubConfigComponent", c.mopubConfigComponent);
    ReadRecord(o, "ironSourceComp", c.ironSourceComp);
    ReadRecord(o, "applovinComponent", c.applovinComponent);
    ReadClamped(o, "counterIntervalShowInterstitial", c.counterIntervalShowInterstitial,
                AdConfigReader::kCounterIntervalShowInterstitial);
    ReadClamped(o, "timeIntervalInterstitial", c.timeIntervalInterstitial,
                AdConfigReader::kTimeIntervalInterstitial);
    JsonValue::ReadMember(o, "isShowBannerAd", c.isShowBannerAd);
    ReadClamped(o, "timeDelayRequestAd", c.timeDelayRequestAd, AdConfigReader::kTimeDelayRequestAd);
    ReadClamped(o, "timeResumAppOpenAds", c.timeResumAppOpenAds, AdConfigReader::kTimeResumAppOpenAds);
    // Taken as written: this count has no range, unlike the intervals above.
    JsonValue::ReadMember(o, "maxRequestAdIfFail", c.maxRequestAdIfFail);
}

}  // namespace

// `error` is written on failure only, so callers should go by the return value and not by whether
// the text is empty.
bool AdConfigReader::Read(const json& object, AdConfigData& out, std::string& error) {
    if (!object.is_object()) {
        error = "expected a JSON object";
        return false;
    }
    try {
        // The copy carries the current values, which is how absent members keep them. Reading
        // straight into `out` would leave it half updated when a later member throws.
        AdConfigData read = out;
        ReadAll(object, read);
        out = std::move(read);
        return true;
    } catch (const std::exception& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace henstorm
