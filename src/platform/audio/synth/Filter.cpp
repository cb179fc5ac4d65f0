/*
 * Computes the coefficients that `Process` applies to each sample. The constructor tunes once to
 * the start cutoff, and during a sweep `Process` calls `Glide` to retune, which leaves the
 * filter's memory untouched.
 */
#include "platform/audio/synth/Filter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace henstorm {
namespace {

constexpr std::array<std::pair<std::string_view, Filter::Type>, 3> kTypeNames{{
    {"lowpass", Filter::Type::LowPass},
    {"highpass", Filter::Type::HighPass},
    {"bandpass", Filter::Type::BandPass},
}};

}  // namespace

std::optional<Filter::Type> Filter::TypeFromName(std::string_view name) {
    for (const auto& [typeName, type] : kTypeNames)
        if (typeName == name) return type;
    return std::nullopt;
}

// Without a `cutoffEnd` both cutoffs are equal and `Process` never glides. `q` and `sweepFrames`
// have lower bounds because `Tune` and `Glide` divide by them.
Filter::Filter(const FilterRecipe& recipe, float rate, std::size_t sweepFrames)
    : type_(TypeFromName(recipe.type).value_or(Type::LowPass)),
      rate_(rate),
      startCutoff_(recipe.cutoff),
      endCutoff_(recipe.cutoffEnd > 0 ? recipe.cutoffEnd : recipe.cutoff),
      q_(std::max(recipe.q, 0.1f)),
      gain_(recipe.gain),
      sweepFrames_(std::max<std::size_t>(sweepFrames, 1)) {
    Tune(startCutoff_);
}

// The cutoff stays between 10 Hz and 45% of the rate (21600 at 48000), below the Nyquist limit.
// Coefficients are divided by `a0` here, so `Process` does not need it.
void Filter::Tune(double cutoff) {
    // Audio EQ cookbook biquads; the band-pass has 0 dB gain at its centre.
    const double w0 = 2.0 * std::numbers::pi * std::clamp(cutoff, 10.0, rate_ * 0.45) / rate_;
    const double cosW = std::cos(w0);
    const double alpha = std::sin(w0) / (2.0 * q_);
    const double a0 = 1.0 + alpha;
    switch (type_) {
        case Type::LowPass:
            b0_ = b2_ = (1.0 - cosW) / 2.0 / a0;
            b1_ = (1.0 - cosW) / a0;
            break;
        case Type::HighPass:
            b0_ = b2_ = (1.0 + cosW) / 2.0 / a0;
            b1_ = -(1.0 + cosW) / a0;
            break;
        case Type::BandPass:
            b0_ = alpha / a0;
            b1_ = 0.0;
            b2_ = -alpha / a0;
            break;
    }
    a1_ = -2.0 * cosW / a0;
    a2_ = (1.0 - alpha) / a0;
}

void Filter::Glide() {
    const double progress = static_cast<double>(frame_) / static_cast<double>(sweepFrames_);
    // Equal ratios in equal times: from 200 to 800 Hz, halfway is 400.
    Tune(startCutoff_ * std::pow(endCutoff_ / startCutoff_, progress));
}

}  // namespace henstorm
