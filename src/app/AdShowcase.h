#pragma once

#include <optional>
#include <string>

#include "platform/engine/Behaviour.h"

namespace henstorm {

class World;

/// `--show-ad FORMAT`: once the first game scene is in and an ad of that format has loaded, shows it
/// through the ad manager, once, as a screen of the game would. The house ads (`houseBanner`,
/// `housePanel`) are asked for first, as a scene control would. For looking at ads in the window and
/// taking pictures of them. Lives across scene loads.
class AdShowcase : public Behaviour {
public:
    /// The network formats by their names in the summary's `ads` member, then the house ads.
    enum class Format {
        Banner,
        MediumBanner,
        Interstitial,
        Rewarded,
        RewardedInterstitial,
        AppOpen,
        HouseBanner,
        HousePanel
    };

    /// The format named ("rewarded", "houseBanner"), or none.
    static std::optional<Format> FormatNamed(const std::string& name);
    /// The names `FormatNamed` knows, for the usage text and errors.
    static const char* FormatNames();
    /// Puts a showcase of `format` into `world`.
    static void Install(World& world, Format format);

    void Update() override;

private:
    /// Shows the ad when one is loaded; whether it did.
    bool TryShow();

    Format format_ = Format::Rewarded;
    bool houseAdsAsked_ = false;
    bool shown_ = false;
};

}  // namespace henstorm
