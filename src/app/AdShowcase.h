#pragma once

#include <optional>
#include <string>

#include "framework/ads/AdStats.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

class World;

/// `--show-ad FORMAT`: once the first game scene is in and an ad of that format has loaded, shows it
/// through the ad manager, once, as a screen of the game would. For looking at ads in the window and
/// taking pictures of them. Lives across scene loads.
class AdShowcase : public Behaviour {
public:
    /// The format named as in the summary's `ads` member ("rewarded", "mediumBanner"), or none.
    static std::optional<AdStats::Slot> FormatNamed(const std::string& name);
    /// The names `FormatNamed` knows, for the usage text and errors.
    static const char* FormatNames();
    /// Puts a showcase of `format` into `world`.
    static void Install(World& world, AdStats::Slot format);

    void Update() override;

private:
    /// Shows the ad when one is loaded; whether it did.
    bool TryShow() const;

    AdStats::Slot format_ = AdStats::Slot::Rewarded;
    bool shown_ = false;
};

}  // namespace henstorm
