#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <string_view>

#include "platform/audio/synth/NoiseSource.h"

namespace henstorm {

/// One sound source of a voice: a band-limited classic waveform or a kind of noise. Not thread-safe.
class Oscillator {
public:
    /// `Crunch` is sample-and-hold noise re-drawn `freq` times a second: pitched, gritty, chip-like.
    enum class Wave { Sine, Square, Saw, Triangle, Noise, Pink, Brown, Crunch };

    /// The wave named in a recipe ("sine", "square", "saw", "triangle", "noise", "pink", "brown",
    /// "crunch"), or nothing for an unknown name.
    static std::optional<Wave> WaveFromName(std::string_view name);

    /// `duty` is the high fraction of a square wave's cycle (0..1); `seed` feeds the noise kinds.
    Oscillator(Wave wave, float duty, std::uint64_t seed);

    /// The next sample in [-1, 1]; `cycles` is the pitch as cycles per sample (frequency / rate).
    /// Inline: runs per sample.
    float Next(double cycles) {
        const double step = std::clamp(cycles, 0.0, 0.5);
        const double phase = phase_;
        phase_ += step;
        const bool wrapped = phase_ >= 1.0;
        if (wrapped) phase_ -= 1.0;

        switch (wave_) {
            case Wave::Sine:
                return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
            case Wave::Square: {
                const double fallPhase = phase + 1.0 - duty_;
                const double value = (phase < duty_ ? 1.0 : -1.0) + PolyBlep(phase, step) -
                                     PolyBlep(fallPhase >= 1.0 ? fallPhase - 1.0 : fallPhase, step);
                // A narrow pulse is mostly low: centring it keeps mixes free of a DC offset.
                return static_cast<float>((value - pulseOffset_) / (1.0 + std::abs(pulseOffset_)));
            }
            case Wave::Saw:
                return static_cast<float>(2.0 * phase - 1.0 - PolyBlep(phase, step));
            case Wave::Triangle:
                return static_cast<float>(4.0 * std::abs(phase - 0.5) - 1.0);
            case Wave::Noise:
                return noise_.White();
            case Wave::Pink:
                return noise_.Pink();
            case Wave::Brown:
                return noise_.Brown();
            case Wave::Crunch:
                if (wrapped || phase == 0.0) held_ = noise_.White();
                return held_;
        }
        return 0.0f;
    }

private:
    // Polynomial band-limited step: rounds off the jump of a saw or square so high notes do not alias
    // harshly.
    static double PolyBlep(double phase, double step) {
        if (phase < step) {
            const double t = phase / step;
            return t + t - t * t - 1.0;
        }
        if (phase > 1.0 - step) {
            const double t = (phase - 1.0) / step;
            return t * t + t + t + 1.0;
        }
        return 0.0;
    }

    Wave wave_;
    double duty_;
    double pulseOffset_;  ///< the mean of the uncentred pulse
    double phase_ = 0;
    float held_ = 0;
    NoiseSource noise_;
};

}  // namespace henstorm
