#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/AdsSdkTypes.h"
#include "platform/sdk/BannerView.h"
#include "platform/sdk/FullScreenAd.h"

namespace henstorm {

/// The mobile ads SDK: starts once, loads full-screen ads and banners by ad unit id, and shows them.
/// Answers come later, on the main thread, from `Advance`. Main thread.
class AdsSdk {
public:
    /// Ad unit ids that always get test ads, one per format (the SDK's published test ids).
    struct TestIds {
        static constexpr const char* App = "sandbox-app~0000000000";
        static constexpr const char* AppOpen = "sandbox-test/app-open";
        static constexpr const char* Banner = "sandbox-test/banner";
        static constexpr const char* Interstitial = "sandbox-test/interstitial";
        static constexpr const char* InterstitialVideo = "sandbox-test/interstitial-video";
        static constexpr const char* Rewarded = "sandbox-test/rewarded";
        static constexpr const char* RewardedInterstitial = "sandbox-test/rewarded-interstitial";
        static constexpr const char* Native = "sandbox-test/native";
        static constexpr const char* NativeVideo = "sandbox-test/native-video";
    };
    /// The answer to a full-screen load: an ad, or the error.
    using LoadCallback =
        std::function<void(std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& error)>;

    virtual ~AdsSdk() = default;

    /// Applies to every request made from now on.
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    /// Asks for every ad event on the main thread (the only way events come here).
    virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
    /// Starts the SDK; `onInitialized` is called once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    /// Loads a full-screen ad of `format` (not `Banner`).
    virtual void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
                      LoadCallback callback) = 0;
    /// A banner view placed at `position`; it loads when asked.
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    /// The anchored adaptive banner size for the current orientation at `width` dp (`kFullWidth`: the
    /// screen's).
    virtual AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const = 0;
    /// Delivers what is due after `seconds` more of real time.
    virtual void Advance(double seconds) = 0;
};

}  // namespace henstorm
