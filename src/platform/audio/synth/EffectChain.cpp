/*
 * Processes interleaved samples in place, filters first and then effects, each stage working on
 * the output of the one before. Stages with memory (filter, echo, limiter) go through `RunPasses`,
 * which for a loop runs them over the buffer twice and keeps their state in between. Drive and
 * crush carry nothing past the end of the buffer, so one pass is enough.
 */
#include "platform/audio/synth/EffectChain.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "platform/audio/synth/Filter.h"

namespace henstorm {
namespace {

// Runs `pass(write)` once without writing to settle its state when circular, then for real.
template <class Pass>
void RunPasses(bool circular, Pass&& pass) {
    if (circular) pass(false);
    pass(true);
}

void ApplyFilter(const FilterRecipe& recipe, std::span<float> samples, int channels, float rate,
                 bool circular) {
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (int channel = 0; channel < channels; ++channel) {
        // One filter per channel keeps left and right memories apart. It lives outside the passes
        // so that its memory carries over from the settling pass to the real one.
        Filter filter(recipe, rate, frames);
        RunPasses(circular, [&](bool write) {
            // Without this the second pass would start with the cutoff already at the end of its
            // glide.
            filter.Rewind();
            for (std::size_t i = static_cast<std::size_t>(channel); i < samples.size(); i += channels) {
                const float output = filter.Process(samples[i]);
                if (write) samples[i] = output;
            }
        });
    }
}

void ApplyEcho(const EffectRecipe& echo, std::span<float> samples, int channels, float rate, bool circular) {
    const std::size_t delay = std::max<std::size_t>(1, static_cast<std::size_t>(echo.delay * rate));
    // Channels are interleaved here too, so the slot at `at` holds the same channel exactly
    // `delay` frames ago. At 0.25 s, rate 48000 and stereo that is 24000 slots.
    std::vector<float> line(delay * static_cast<std::size_t>(channels), 0.0f);
    std::size_t at = 0;
    RunPasses(circular, [&](bool write) {
        for (float& sample : samples) {
            const float delayed = line[at];
            // Stored before the sample is changed, so only `feedback` sets the decay and `mix` is
            // not fed back. With feedback 0.5 and mix 0.4, a single 1 returns as 0.4, 0.2, 0.1.
            line[at] = sample + echo.feedback * delayed;
            if (write) sample += echo.mix * delayed;
            if (++at == line.size()) at = 0;
        }
    });
}

void ApplyDrive(const EffectRecipe& drive, std::span<float> samples) {
    const float amount = std::max(drive.amount, 0.1f);
    // Makes an input of 1 come out as 1 again. With amount 2, an input of 0.5 rises to about 0.79.
    const float scale = 1.0f / std::tanh(amount);
    for (float& sample : samples) sample = std::tanh(sample * amount) * scale;
}

void ApplyCrush(const EffectRecipe& crush, std::span<float> samples, int channels) {
    // One bit goes to the sign: 8 bits give 128 steps on each side of zero, 1 bit leaves only -1,
    // 0 and 1 for input within full scale.
    const float levels = std::exp2(static_cast<float>(std::clamp(crush.bits, 1, 24) - 1));
    const std::size_t hold = static_cast<std::size_t>(std::max(crush.hold, 1));
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        for (int channel = 0; channel < channels; ++channel) {
            float& sample = samples[frame * channels + channel];
            // With a hold of 4, frames 4 to 7 all read frame 4. That frame is already rounded by
            // then, and rounding it again gives the same value.
            const float source = samples[(frame - frame % hold) * channels + channel];
            sample = std::round(source * levels) / levels;
        }
    }
}

void ApplyLimit(const EffectRecipe& limit, std::span<float> samples, int channels, float rate,
                bool circular) {
    // The threshold is relative to the buffer's own peak, so it means the same before and after normalising.
    // The follower jumps to every new peak and falls back slowly, so output never exceeds the threshold.
    float loudest = 0.0f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    const float threshold = std::max(limit.threshold, 0.01f) * loudest;
    if (threshold <= 0.0f) return;
    // Per-frame factor that brings the follower down to about 37% after `release` seconds without
    // a new peak.
    const float fall = std::exp(-1.0f / (std::max(limit.release, 0.001f) * rate));
    float follower = 0.0f;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    RunPasses(circular, [&](bool write) {
        for (std::size_t frame = 0; frame < frames; ++frame) {
            float peak = 0.0f;
            for (int channel = 0; channel < channels; ++channel)
                peak = std::max(peak, std::abs(samples[frame * channels + channel]));
            // One follower serves all channels, so they get the same gain and the stereo balance
            // holds. It reads the frame before scaling it: with threshold 0.4 and follower 0.8 the
            // frame is halved.
            follower = std::max(peak, follower * fall);
            if (!write || follower <= threshold) continue;
            for (int channel = 0; channel < channels; ++channel)
                samples[frame * channels + channel] *= threshold / follower;
        }
    });
}

}  // namespace

bool EffectChain::IsKnownEffect(std::string_view type) {
    return type == "echo" || type == "drive" || type == "crush" || type == "limit";
}

void EffectChain::Apply(const std::vector<FilterRecipe>& filters, const std::vector<EffectRecipe>& effects,
                        std::span<float> samples, int channels, float rate, bool circular) {
    for (const FilterRecipe& filter : filters) ApplyFilter(filter, samples, channels, rate, circular);
    // Effects run in recipe order; an unknown type matches no branch and leaves the samples alone.
    for (const EffectRecipe& effect : effects) {
        if (effect.type == "echo") ApplyEcho(effect, samples, channels, rate, circular);
        if (effect.type == "drive") ApplyDrive(effect, samples);
        if (effect.type == "crush") ApplyCrush(effect, samples, channels);
        if (effect.type == "limit") ApplyLimit(effect, samples, channels, rate, circular);
    }
}

}  // namespace henstorm
