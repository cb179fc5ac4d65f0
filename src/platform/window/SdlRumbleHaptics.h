#pragma once

#include "platform/sdk/CountingHaptics.h"

struct _SDL_GameController;

namespace henstorm {

/// The window run's haptics: each pattern rumbles the first connected game controller (SDL's rumble),
/// with a strength and length per pattern; without a controller nothing moves. Requests are counted as
/// headless. A controller plugged in later is picked up on the next request. Main thread.
class SdlRumbleHaptics : public CountingHaptics {
public:
    SdlRumbleHaptics();
    ~SdlRumbleHaptics() override;
    SdlRumbleHaptics(const SdlRumbleHaptics&) = delete;
    SdlRumbleHaptics& operator=(const SdlRumbleHaptics&) = delete;

    void Play(HapticType type) override;
    void Vibrate() override;

private:
    /// Low- and high-frequency motor strengths (0 to 65535) for `milliseconds`.
    void Rumble(unsigned low, unsigned high, unsigned milliseconds);
    /// The open controller, opening the first one found when none is (or it was unplugged).
    _SDL_GameController* Controller();

    bool started_ = false;
    _SDL_GameController* controller_ = nullptr;
};

}  // namespace henstorm
