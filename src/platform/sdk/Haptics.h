#pragma once

#include <cstddef>

namespace henstorm {

/// The typed patterns of the haptics library, in the library's order (0 to 6).
enum class HapticType { Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };
inline constexpr std::size_t kHapticTypeCount = 7;

/// The phone's haptics library and its device vibration. On the desktop the window run rumbles a
/// connected game controller; headless runs count what was asked. Main thread.
class Haptics {
public:
    virtual ~Haptics() = default;
    /// Plays one typed pattern.
    virtual void Play(HapticType type) = 0;
    /// The device's plain vibration (about 0.4 s).
    virtual void Vibrate() = 0;
};

}  // namespace henstorm
