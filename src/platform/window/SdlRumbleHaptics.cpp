#include "platform/window/SdlRumbleHaptics.h"

#include <SDL.h>

#include <array>

#include "platform/engine/Log.h"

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
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) Log::Warning(std::string("haptics: no game controller support: ") + SDL_GetError());
}

SdlRumbleHaptics::~SdlRumbleHaptics() {
    if (controller_) SDL_GameControllerClose(controller_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlRumbleHaptics::Play(HapticType type) {
    CountingHaptics::Play(type);
    const auto index = static_cast<std::size_t>(type);
    if (index < kPatterns.size()) Rumble(kPatterns[index].low, kPatterns[index].high, kPatterns[index].milliseconds);
}

void SdlRumbleHaptics::Vibrate() {
    CountingHaptics::Vibrate();
    Rumble(kVibration.low, kVibration.high, kVibration.milliseconds);
}

void SdlRumbleHaptics::Rumble(unsigned low, unsigned high, unsigned milliseconds) {
    if (SDL_GameController* controller = Controller())
        SDL_GameControllerRumble(controller, static_cast<Uint16>(low), static_cast<Uint16>(high), milliseconds);
}

SDL_GameController* SdlRumbleHaptics::Controller() {
    if (!started_) return nullptr;
    if (controller_ && SDL_GameControllerGetAttached(controller_)) return controller_;
    if (controller_) SDL_GameControllerClose(controller_);
    controller_ = nullptr;
    for (int i = 0; i < SDL_NumJoysticks() && !controller_; ++i)
        if (SDL_IsGameController(i)) controller_ = SDL_GameControllerOpen(i);
    return controller_;
}

}  // namespace henstorm
