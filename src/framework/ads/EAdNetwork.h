#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace henstorm {

/// The ad networks; configurations write them as these numbers. Only `AdMob` is served here.
enum class EAdNetwork {
    None = 0,
    AdColony = 1,
    AdMob = 2,
    Chartboost = 3,
    Heyzap = 4,
    UnityAds = 5,
    Vungle = 6,
    StartApp = 7,
    WebView = 8,
    ImageFromServer = 9,
    Applovin = 10,
    Tapjoy = 11,
    Fyber = 12,
    Mopub = 13,
    FacebookAudience = 14,
    Receptiv = 15,
    IronSource = 16,
    Appnext = 17,
};

// The networks each ad type may be ordered from: subsets of `EAdNetwork` with the same numbers.
enum class ERewardedAdNetwork {
    None = 0,
    AdColony = 1,
    AdMob = 2,
    Chartboost = 3,
    Heyzap = 4,
    UnityAds = 5,
    Vungle = 6,
    Applovin = 10,
    Mopub = 13,
    FacebookAudience = 14,
    IronSource = 16,
    Appnext = 17,
};
enum class ERewardedInterstitialAdNetwork { None = 0, AdMob = 2 };
enum class EInterstitialAdNetwork {
    None = 0,
    AdColony = 1,
    AdMob = 2,
    Chartboost = 3,
    Heyzap = 4,
    UnityAds = 5,
    WebView = 8,
    Applovin = 10,
    FacebookAudience = 14,
    IronSource = 16,
    Appnext = 17,
};
enum class EVideoAdNetwork { None = 0, AdColony = 1, AdMob = 2, UnityAds = 5, Appnext = 17 };
/// Also the networks of medium banners.
enum class EBannerAdNetwork {
    None = 0,
    AdMob = 2,
    Heyzap = 4,
    UnityAds = 5,
    WebView = 8,
    Applovin = 10,
    FacebookAudience = 14,
    IronSource = 16,
};
enum class EAppOpenAdNetwork { None = 0, AdMob = 2, Applovin = 10 };

/// Names and numbers of the network enumerations, for logs and configuration texts.
class AdNetworks {
public:
    /// The member name of network `value` ("AdMob"), or its number as text when it has none.
    static std::string Name(int value);
    template <class Network>
    static std::string Name(Network network) {
        return Name(static_cast<int>(network));
    }
    /// Whether `value` is a member of the subset `Network`.
    template <class Network>
    static bool IsMember(int value);
    /// The member of `Network` with this member name or number, if there is one.
    template <class Network>
    static std::optional<Network> Find(std::string_view name);
};

}  // namespace henstorm
