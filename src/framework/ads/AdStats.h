#pragma once

#include <array>
#include <cstddef>

namespace henstorm {

/// What the mediation did in a run, per ad slot, for the run summary: loads that reached the ad SDK,
/// loads that filled, ads put on screen and rewards the SDK granted. Main thread.
class AdStats {
public:
    enum class Slot { Banner, MediumBanner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };
    static constexpr std::size_t kSlots = 6;

    struct Counts {
        int loadsAsked = 0;
        int loadsFilled = 0;
        int shows = 0;
        int rewards = 0;
    };

    /// The slot's name in the summary ("mediumBanner").
    static const char* NameOf(Slot slot);

    Counts& operator[](Slot slot) { return counts_[static_cast<std::size_t>(slot)]; }
    const Counts& operator[](Slot slot) const { return counts_[static_cast<std::size_t>(slot)]; }

private:
    std::array<Counts, kSlots> counts_{};
};

}  // namespace henstorm
