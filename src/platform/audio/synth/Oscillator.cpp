/*
 * Looks up waves by their recipe names and prepares an oscillator's pulse shape and noise stream.
 */
#include "platform/audio/synth/Oscillator.h"

#include <array>
#include <utility>

namespace henstorm {
namespace {

constexpr std::array<std::pair<std::string_view, Oscillator::Wave>, 8> kWaveNames{{
    {"sine", Oscillator::Wave::Sine},
    {"square", Oscillator::Wave::Square},
    {"saw", Oscillator::Wave::Saw},
    {"triangle", Oscillator::Wave::Triangle},
    {"noise", Oscillator::Wave::Noise},
    {"pink", Oscillator::Wave::Pink},
    {"brown", Oscillator::Wave::Brown},
    {"crunch", Oscillator::Wave::Crunch},
}};

}  // namespace

// Names must match exactly, including case; anything else gives nothing.
std::optional<Oscillator::Wave> Oscillator::WaveFromName(std::string_view name) {
    for (const auto& [waveName, wave] : kWaveNames)
        if (waveName == name) return wave;
    return std::nullopt;
}

// The offset is the mean of a pulse between -1 and 1: a duty of 0.25 gives -0.5.
Oscillator::Oscillator(Wave wave, float duty, std::uint64_t seed)
    : wave_(wave),
      duty_(std::clamp(static_cast<double>(duty), 0.01, 0.99)),
      pulseOffset_(2.0 * duty_ - 1.0),
      noise_(seed) {}

}  // namespace henstorm
