#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/RandomGenerator.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/DeferredCalls.h"
#include "platform/sdk/SandboxAdsSettings.h"

namespace henstorm {

class FullScreenAdScreen;
class SandboxBannerView;
class SandboxFullScreenAd;
class World;

/// The ads SDK played from the sandbox file (see docs/ads.md): loads fill or fail by the format's (or
/// the ad unit's) fill rate after its latency, drawn from a generator seeded by the run, so a run replays.
/// A shown full-screen ad covers the game (`World::SetCoveredByOverlay`) with a `FullScreenAdScreen` for
/// its duration, then closes by itself (a rewarded one having earned its reward), earlier when the player
/// presses its close button or the sandbox's user closes it. Banners are drawn by `BannerAdScreen`.
/// Callbacks wait while the game is paused, as on a phone. Owned by a shared pointer, which the ads it
/// made watch. Main thread.
class SandboxAdsSdk : public AdsSdk, public std::enable_shared_from_this<SandboxAdsSdk> {
public:
    SandboxAdsSdk(World& world, SandboxAdsSettings settings, std::uint64_t seed);
    ~SandboxAdsSdk() override;

    void SetRequestConfiguration(const RequestConfiguration& configuration) override;
    void SetRaiseAdEventsOnMainThread(bool onMainThread) override;
    void Initialize(std::function<void()> onInitialized) override;
    void Load(AdFormat format, const std::string& adUnitId, const AdRequest& request,
              LoadCallback callback) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    AdSize CurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) const override;
    void Advance(double seconds) override;

    // What the SDK was asked (tests).
    const RequestConfiguration& requestConfiguration() const { return requestConfiguration_; }
    int initializeCalls() const { return initializeCalls_; }
    bool initialized() const { return initialized_; }
    /// Loads asked of `format` so far (banner views count each `LoadAd`).
    int loads(AdFormat format) const { return loads_[static_cast<std::size_t>(format)]; }
    /// The full-screen ad on screen, or nullptr.
    FullScreenAdScreen* screen() const;
    /// The player presses the close button of the ad on screen; false when none is showing.
    bool CloseShowingAd();
    /// The banner views drawn on screen now.
    int visibleBanners() const;
    const SandboxAdsSettings& settings() const { return settings_; }

private:
    friend class SandboxFullScreenAd;
    friend class SandboxBannerView;

    struct Showing {
        std::shared_ptr<SandboxFullScreenAd> ad;
        std::function<void(const Reward&)> onReward;
        const SandboxAdFormatSettings* settings = nullptr;
        std::unique_ptr<FullScreenAdScreen> screen;  // null until presented
        double elapsed = 0;
        bool closeAsked = false;
        int clicks = 0;  // presses on the ad, reported when it closes
    };

    /// Whether a load with `settings` fills (one draw of the generator).
    bool Fills(const SandboxAdFormatSettings& settings);
    /// The paid value of one impression with `settings`, if it pays.
    static std::optional<AdValue> PaidValue(const SandboxAdFormatSettings& settings);
    void RequestShow(std::shared_ptr<SandboxFullScreenAd> ad, std::function<void(const Reward&)> onReward);
    void Present();
    void AdvanceScreen(double seconds);
    void CloseScreen(bool rewardEarned);
    void Listen(SandboxBannerView& view);
    void Forget(SandboxBannerView& view);

    World& world_;
    SandboxAdsSettings settings_;
    RandomGenerator random_;
    DeferredCalls calls_;
    RequestConfiguration requestConfiguration_;
    bool initialized_ = false;
    int initializeCalls_ = 0;
    std::array<int, 5> loads_{};
    std::optional<Showing> showing_;
    std::vector<SandboxBannerView*> banners_;
    int screenWidth_ = 0, screenHeight_ = 0;  // the size banners were laid out for
};

}  // namespace henstorm
