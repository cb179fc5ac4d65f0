#pragma once

#include <array>

#include "platform/sdk/Haptics.h"

namespace henstorm {

/// The headless haptics: nothing moves, every request is counted (tests read the counts). Main thread.
class CountingHaptics : public Haptics {
public:
    void Play(HapticType type) override;
    void Vibrate() override { ++vibrations_; }

    /// How often `type` was played.
    int played(HapticType type) const { return played_[static_cast<std::size_t>(type)]; }
    /// How often the plain vibration was asked for.
    int vibrations() const { return vibrations_; }

private:
    std::array<int, kHapticTypeCount> played_{};
    int vibrations_ = 0;
};

}  // namespace henstorm
