#pragma once

#include <cstdint>

namespace henstorm {

/// Seeded noise for the synthesiser: the same seed gives the same stream on every platform. Inline because
/// it runs per sample. Not thread-safe; one per voice or clip.
class NoiseSource {
public:
    explicit NoiseSource(std::uint64_t seed) : state_(seed) {}

    /// Uniform in [0, 1).
    double Uniform() {
        // splitmix64: tiny, fast, and well mixed even for consecutive seeds.
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
    }
    /// Uniform in [-1, 1).
    float White() { return static_cast<float>(Uniform() * 2.0 - 1.0); }
    /// White noise through a few one-pole filters: about -3 dB per octave, roughly within [-1, 1].
    float Pink() {
        const float white = White();
        pink0_ = 0.99765f * pink0_ + white * 0.0990460f;
        pink1_ = 0.96300f * pink1_ + white * 0.2965164f;
        pink2_ = 0.57000f * pink2_ + white * 1.0526913f;
        return (pink0_ + pink1_ + pink2_ + white * 0.1848f) * 0.25f;
    }
    /// Leaky integrated white noise: about -6 dB per octave, roughly within [-1, 1].
    float Brown() {
        brown_ = (brown_ + 0.02f * White()) / 1.02f;
        return brown_ * 3.5f;
    }

private:
    std::uint64_t state_;
    float pink0_ = 0, pink1_ = 0, pink2_ = 0;
    float brown_ = 0;
};

}  // namespace henstorm
