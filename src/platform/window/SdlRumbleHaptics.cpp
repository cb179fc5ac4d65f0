/*
 * Turns haptic requests into rumble on a game controller. A request is counted by the base class
 * first, then mapped to a strength and a length, and the controller is looked up at that moment,
 * so one plugged in or swapped between requests needs no event handling here. The flag the
 * constructor sets gates the rest: while it is false, no SDL controller call is made.
 */
#include "platform/window/SdlRumbleHaptics.h"

#include <array>

#include "platform/engine/Log.h"
#include "platform/sdl/SdlLibrary.h"

namespace henstorm {
namespace {

struct RumblePattern {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// Light patterns use the small (high-frequency) motor, impacts and failures the big one.
constexpr std::array<RumblePattern, kHapticTypeCount> kPatterns{{
    {0, 0x4000, 20},       // selection
    {0x3000, 0x9000, 90},  // success
    {0x6000, 0x6000, 140}, // warning
    {0xA000, 0x8000, 220}, // failure
    {0x2000, 0x3000, 30},  // light impact
    {0x6000, 0x5000, 45},  // medium impact
    {0xC000, 0x8000, 70},  // heavy impact
}};
constexpr RumblePattern kVibration{0xFFFF, 0xFFFF, 400};

}  // namespace

SdlRumbleHaptics::SdlRumbleHaptics() {
    std::string why;
    started_ = StartSdl(SDL_INIT_GAMECONTROLLER, why);
    if (!started_) Log::Warning("haptics: no game controller support: " + why);
}

// SDL counts the starts of each subsystem, so the quit must pair with one successful start. The
// controller is closed first, while its subsystem is still up.
SdlRumbleHaptics::~SdlRumbleHaptics() {
    if (controller_) Sdl().GameControllerClose(controller_);
    if (started_) Sdl().QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumbleHaptics::Play(HapticType type) {
    CountingHaptics::Play(type);
    const auto index = static_cast<std::size_t>(type);
    // Rows are found by the enum's numeric value, so the table must keep the order of HapticType.
    // A value past its end is counted but moves nothing.
    if (index < kPatterns.size()) Rumble(kPatterns[index].low, kPatterns[index].high, kPatterns[index].milliseconds);
}

void SdlRumbleHaptics::Vibrate() {
    CountingHaptics::Vibrate();
    Rumble(kVibration.low, kVibration.high, kVibration.milliseconds);
}

void SdlRumbleHaptics::Rumble(unsigned low, unsigned high, unsigned milliseconds) {
    if (SDL_GameController* controller = Controller())
        Sdl().GameControllerRumble(controller, static_cast<Uint16>(low), static_cast<Uint16>(high),
                                   milliseconds);
}

SDL_GameController* SdlRumbleHaptics::Controller() {
    if (!started_) return nullptr;
    if (controller_ && Sdl().GameControllerGetAttached(controller_)) return controller_;
    // An unplugged controller still holds its handle, which would leak if the search below
    // overwrote it.
    if (controller_) Sdl().GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < Sdl().NumJoysticks() && !controller_; ++i)
        if (Sdl().IsGameController(i)) controller_ = Sdl().GameControllerOpen(i);
    return controller_;
}

}  // namespace henstorm
