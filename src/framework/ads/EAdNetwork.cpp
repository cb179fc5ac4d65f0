/*
 * Turns network numbers into names and back, and tells which networks each ad type accepts. One
 * name table serves all the enumerations because they share numbers; a member list per enumeration
 * narrows it, and IsMember and Find both read that list.
 */
#include "framework/ads/EAdNetwork.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

namespace henstorm {
namespace {

// The index is the network's number, so the order must match EAdNetwork: entry 2 is AdMob.
constexpr std::array<std::string_view, 18> kNames = {
    "None",     "AdColony",   "AdMob",    "Chartboost", "Heyzap",
    "UnityAds", "Vungle",     "StartApp", "WebView",    "ImageFromServer",
    "Applovin", "Tapjoy",     "Fyber",    "Mopub",      "FacebookAudience",
    "Receptiv", "IronSource", "Appnext"};

// Declared without a body, so each enumeration needs its own specialization below to link.
template <class Network>
std::span<const int> Members();

template <>
std::span<const int> Members<EAdNetwork>() {
    // Static storage keeps the returned span valid after the call. Each list must be kept equal to
    // its enumeration in the header by hand.
    static constexpr int kMembers[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17};
    return kMembers;
}
template <>
std::span<const int> Members<ERewardedAdNetwork>() {
    static constexpr int kMembers[] = {0, 1, 2, 3, 4, 5, 6, 10, 13, 14, 16, 17};
    return kMembers;
}
template <>
std::span<const int> Members<ERewardedInterstitialAdNetwork>() {
    static constexpr int kMembers[] = {0, 2};
    return kMembers;
}
template <>
std::span<const int> Members<EInterstitialAdNetwork>() {
    static constexpr int kMembers[] = {0, 1, 2, 3, 4, 5, 8, 10, 14, 16, 17};
    return kMembers;
}
template <>
std::span<const int> Members<EVideoAdNetwork>() {
    static constexpr int kMembers[] = {0, 1, 2, 5, 17};
    return kMembers;
}
template <>
std::span<const int> Members<EBannerAdNetwork>() {
    static constexpr int kMembers[] = {0, 2, 4, 5, 8, 10, 14, 16};
    return kMembers;
}
template <>
std::span<const int> Members<EAppOpenAdNetwork>() {
    static constexpr int kMembers[] = {0, 2, 10};
    return kMembers;
}

}  // namespace

std::string AdNetworks::Name(int value) {
    // The range is checked before indexing: 2 gives "AdMob", while 18 and -1 come back as "18" and
    // "-1".
    if (value >= 0 && value < static_cast<int>(kNames.size()))
        return std::string(kNames[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

template <class Network>
bool AdNetworks::IsMember(int value) {
    const std::span<const int> members = Members<Network>();
    return std::find(members.begin(), members.end(), value) != members.end();
}

template <class Network>
std::optional<Network> AdNetworks::Find(std::string_view name) {
    // Names are compared exactly, including case, and only for members: "WebView" is found among
    // banner networks but not among rewarded ones. Every listed number is below 18, so indexing
    // stays in range.
    for (int value : Members<Network>())
        if (kNames[static_cast<std::size_t>(value)] == name) return static_cast<Network>(value);
    return std::nullopt;
}

// The template bodies live here, so other sources can link only to the instantiations made below.
// A new enumeration needs a member list and a line here.
#define HENSTORM_AD_NETWORK_SUBSET(Network)           \
    template bool AdNetworks::IsMember<Network>(int); \
    template std::optional<Network> AdNetworks::Find<Network>(std::string_view);
HENSTORM_AD_NETWORK_SUBSET(EAdNetwork)
HENSTORM_AD_NETWORK_SUBSET(ERewardedAdNetwork)
HENSTORM_AD_NETWORK_SUBSET(ERewardedInterstitialAdNetwork)
HENSTORM_AD_NETWORK_SUBSET(EInterstitialAdNetwork)
HENSTORM_AD_NETWORK_SUBSET(EVideoAdNetwork)
HENSTORM_AD_NETWORK_SUBSET(EBannerAdNetwork)
HENSTORM_AD_NETWORK_SUBSET(EAppOpenAdNetwork)
#undef HENSTORM_AD_NETWORK_SUBSET

}  // namespace henstorm
