#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/audio/synth/FilterRecipe.h"

namespace henstorm {

/// A two-pole resonant filter (biquad) whose cutoff may glide over time. One per channel and voice;
/// not thread-safe.
class Filter {
public:
    enum class Type { LowPass, HighPass, BandPass };

    /// The type named in a recipe ("lowpass", "highpass", "bandpass"), or nothing.
    static std::optional<Type> TypeFromName(std::string_view name);

    /// `rate` in frames per second; the cutoff glide, if any, takes `sweepFrames` frames. The recipe must
    /// name a known type (RecipeReader checks).
    Filter(const FilterRecipe& recipe, float rate, std::size_t sweepFrames);

    /// Filters the next sample. Inline: runs per sample.
    float Process(float input) {
        if (startCutoff_ != endCutoff_ && frame_ % kRetuneFrames == 0 && frame_ <= sweepFrames_) Glide();
        ++frame_;
        // Transposed direct form II.
        const double output = b0_ * input + z1_;
        z1_ = b1_ * input - a1_ * output + z2_;
        z2_ = b2_ * input - a2_ * output;
        return static_cast<float>(output) * gain_;
    }
    /// Starts the cutoff glide over while keeping the filter's memory (the real pass over a loop).
    void Rewind() { frame_ = 0; }

private:
    // Retuning is the costly part; a glide changes little within this many frames.
    static constexpr std::size_t kRetuneFrames = 16;

    void Tune(double cutoff);
    void Glide();

    Type type_;
    double rate_, startCutoff_, endCutoff_, q_;
    float gain_;
    std::size_t sweepFrames_, frame_ = 0;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace henstorm
