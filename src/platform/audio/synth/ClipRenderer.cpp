/*
 * Builds a clip's samples in a fixed order: layers, then tracks, then the clip's own filters and
 * effects, DC removal, a fade-out unless it loops, and normalisation last. Each layer or track is
 * played note by note into one mono scratch buffer held by `TrackMixer`. `Finish` has to follow
 * those notes, because it runs the effects, adds the result to the clip and clears the buffer for
 * the next one. Jitter and note seeds come from a single random stream, so the order of the draws
 * is part of the result.
 */
#include "platform/audio/synth/ClipRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "platform/audio/synth/EffectChain.h"
#include "platform/audio/synth/NoiseSource.h"
#include "platform/audio/synth/Sequencer.h"
#include "platform/audio/synth/VoiceRenderer.h"

namespace henstorm {
namespace {

constexpr double kFadeOutSeconds = 0.005;
// Removes any DC offset (lopsided waves, pitch drops) that would waste headroom and thump on start and stop.
const FilterRecipe kDcBlocker{"highpass", 20.0f, 0.0f, 0.707f, 1.0f};

std::uint64_t NameHash(std::string_view name) {
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a
    for (const char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

double RecipeSeconds(const ClipRecipe& clip) {
    if (clip.length > 0) return clip.length;
    return static_cast<double>(Sequencer::Steps(clip)) * Sequencer::StepSeconds(clip);
}

// Renders everything one layer or track plays, runs its effects and adds it to the clip.
class TrackMixer {
public:
    TrackMixer(Pcm& pcm, float voiceRate, bool loop, std::uint64_t seed)
        : pcm_(pcm), voiceRate_(voiceRate), loop_(loop), random_(seed), track_(pcm.Frames()) {}

    /// A number in [-1, 1) from the clip's own stream, for jitter.
    float Jitter() { return random_.White(); }

    void Play(const VoiceRecipe& voice, const VoiceRenderer::Note& note) {
        // Scaling by 2^53 turns the 53-bit fraction from `Uniform` back into a whole number
        // without losing bits. Each note takes one draw here, so adding a note changes the jitter
        // and noise of those played after it.
        const auto seed = static_cast<std::uint64_t>(random_.Uniform() * 9007199254740992.0);
        VoiceRenderer::Render(voice, note, voiceRate_, seed, track_, loop_);
    }

    /// Runs the voice's effects over what was played since the last call and mixes it in at the voice's pan.
    void Finish(const VoiceRecipe& voice) {
        EffectChain::Apply({}, voice.effects, track_, 1, voiceRate_, loop_);
        // Equal-power pan: -1 gives angle 0 (left 1, right 0), and 0 gives a quarter of pi (both
        // about 0.707), so the squares of the gains sum to 1. Mono clips ignore the pan.
        const double angle = (std::clamp(voice.pan, -1.0f, 1.0f) + 1.0) * std::numbers::pi / 4.0;
        const float left = pcm_.channels == 2 ? static_cast<float>(std::cos(angle)) : 1.0f;
        const float right = static_cast<float>(std::sin(angle));
        for (std::size_t frame = 0; frame < track_.size(); ++frame) {
            if (pcm_.channels == 2) {
                pcm_.samples[2 * frame] += track_[frame] * left;
                pcm_.samples[2 * frame + 1] += track_[frame] * right;
            } else {
                pcm_.samples[frame] += track_[frame];
            }
        }
        std::fill(track_.begin(), track_.end(), 0.0f);
    }

private:
    Pcm& pcm_;
    float voiceRate_;
    bool loop_;
    NoiseSource random_;
    std::vector<float> track_;
};

void PlayLayer(const VoiceRecipe& layer, TrackMixer& mixer) {
    const VoiceRecipe::Repeat& repeat = layer.repeat;
    double start = layer.at;
    double interval = repeat.interval;
    for (int i = 0; i < std::max(repeat.count, 1); ++i) {
        VoiceRenderer::Note note;
        // Jitter goes into the note and not into `start`, so it does not add up over the repeats.
        // With an interval of 0.1 and a scale of 0.5 the unjittered starts are 0, 0.1 and 0.15
        // after `at`.
        note.start = start + repeat.timeJitter * mixer.Jitter();
        note.hold = layer.length;
        note.freq = layer.freq * std::exp2(repeat.pitchJitter * mixer.Jitter() / 12.0f);
        // Maps the draw to 0..1, so jitter only makes a note quieter: 0.3 gives velocities from
        // 0.7 to 1.
        note.velocity = 1.0f - repeat.gainJitter * (mixer.Jitter() * 0.5f + 0.5f);
        mixer.Play(layer, note);
        start += interval;
        interval *= repeat.intervalScale;
    }
    mixer.Finish(layer);
}

void FadeOut(Pcm& pcm) {
    const std::size_t frames = pcm.Frames();
    const std::size_t fade = std::min(frames, static_cast<std::size_t>(kFadeOutSeconds * pcm.rate));
    for (std::size_t i = 0; i < fade; ++i) {
        // `i` counts back from the last frame, which therefore gets level 0.
        const float level = static_cast<float>(i) / static_cast<float>(fade);
        for (int channel = 0; channel < pcm.channels; ++channel)
            pcm.samples[(frames - 1 - i) * pcm.channels + channel] *= level;
    }
}

void Normalise(Pcm& pcm, float peak) {
    float loudest = 0.0f;
    for (const float sample : pcm.samples) loudest = std::max(loudest, std::abs(sample));
    // A silent clip stays as it is; scaling it would divide by zero.
    if (loudest <= 0.0f) return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& sample : pcm.samples) sample = std::clamp(sample * scale, -1.0f, 1.0f);
}

}  // namespace

std::size_t ClipRenderer::Frames(const ClipRecipe& clip, int rate) {
    // Speed shortens the clip: 2 seconds at speed 2 and rate 48000 make 48000 frames.
    return static_cast<std::size_t>(std::llround(RecipeSeconds(clip) / clip.speed * rate));
}

Pcm ClipRenderer::Render(const ClipRecipe& clip, std::string_view name, int rate) {
    Pcm pcm;
    pcm.rate = rate;
    pcm.channels = clip.stereo ? 2 : 1;
    pcm.samples.assign(Frames(clip, rate) * static_cast<std::size_t>(pcm.channels), 0.0f);
    if (pcm.samples.empty()) return pcm;

    // Rendering at a lower internal rate and playing at `rate` makes the clip faster and higher, like tape.
    const float voiceRate = static_cast<float>(rate) / clip.speed;
    // Hashing the name gives clips with equal recipes different noise. The multiplier spreads
    // small seeds over the 64 bits, and seed 0 leaves the hash unchanged.
    TrackMixer mixer(pcm, voiceRate, clip.loop, NameHash(name) ^ (clip.seed * 0x9E3779B97F4A7C15ull));
    for (const VoiceRecipe& layer : clip.layers) PlayLayer(layer, mixer);

    const std::size_t steps = Sequencer::Steps(clip);
    for (const ClipRecipe::Track& track : clip.tracks) {
        const auto instrument = clip.instruments.find(track.instrument);
        if (instrument == clip.instruments.end()) continue;
        for (const VoiceRenderer::Note& note : Sequencer::Notes(clip, track, steps))
            mixer.Play(instrument->second, note);
        mixer.Finish(instrument->second);
    }

    EffectChain::Apply(clip.filters, clip.effects, pcm.samples, pcm.channels, voiceRate, clip.loop);
    // Runs at the real output rate, so its cutoff stays at 20 Hz whatever the clip's speed.
    EffectChain::Apply({kDcBlocker}, {}, pcm.samples, pcm.channels, static_cast<float>(rate), clip.loop);
    if (!clip.loop) FadeOut(pcm);
    Normalise(pcm, clip.peak);
    return pcm;
}

}  // namespace henstorm
