/*
 * Synthesises one note and adds it to a mono track. The envelope fixes how long the note is held
 * and how many frames it lasts, and the pitch contour turns elapsed time into a semitone offset
 * for the oscillator. Each frame then passes through noise blend, serial filters, parallel
 * formants and envelope level, in that order. Oscillator, noise source and filters are built anew
 * in each call, so notes rendered into the same track share only its samples.
 */
#include "platform/audio/synth/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/audio/synth/Envelope.h"
#include "platform/audio/synth/Filter.h"
#include "platform/audio/synth/Oscillator.h"

namespace henstorm {
namespace {

// The pitch offset (semitones) of a note `seconds` in: glide, vibrato and arpeggio together.
class PitchContour {
public:
    // Both choices for arp_ are const lvalues, so it refers to the caller's vector without a copy;
    // the contour must not outlive the voice or the note.
    PitchContour(const VoiceRecipe& voice, const VoiceRenderer::Note& note, double hold)
        : voice_(voice),
          arp_(note.chord.empty() ? voice.arp : note.chord),
          slideTime_(voice.slideTime > 0 ? voice.slideTime : hold) {}

    double At(double seconds) const {
        // With slideFrom 12, slideTo 0 and slideTime 0.2, the offset at 0.05 s is 12 - 12 * 0.25 =
        // 9 semitones; after 0.2 s it stays at 0.
        const double glide = std::min(seconds / slideTime_, 1.0);
        double semitones = voice_.slideFrom + (voice_.slideTo - voice_.slideFrom) * glide;
        // Phase counts from the end of the delay, so the sine starts at zero and the pitch does
        // not jump.
        if (voice_.vibratoDepth != 0 && seconds > voice_.vibratoDelay) {
            semitones += voice_.vibratoDepth * std::sin(2.0 * std::numbers::pi * voice_.vibratoRate *
                                                        (seconds - voice_.vibratoDelay));
        }
        // Three offsets at 10 Hz: 0.35 s gives step 3, which wraps to offset 0.
        if (!arp_.empty() && voice_.arpRate > 0) {
            const auto index = static_cast<std::size_t>(seconds * voice_.arpRate) % arp_.size();
            semitones += arp_[index];
        }
        return semitones;
    }

private:
    const VoiceRecipe& voice_;
    const std::vector<float>& arp_;
    double slideTime_;
};

// Pitch changes this little within a few frames; recomputing it less often keeps long music cheap.
constexpr std::size_t kPitchFrames = 8;

}  // namespace

void VoiceRenderer::Render(const VoiceRecipe& voice, const Note& note, float rate, std::uint64_t seed,
                           std::span<float> track, bool wrap) {
    if (track.empty()) return;
    const Envelope envelope(voice.attack, voice.decay, voice.sustain, voice.release,
                            static_cast<float>(note.hold));
    const PitchContour pitch(voice, note, envelope.Hold());
    // An unknown wave name plays as a sine.
    Oscillator oscillator(Oscillator::WaveFromName(voice.wave).value_or(Oscillator::Wave::Sine), voice.duty,
                          seed);
    NoiseSource breath(seed ^ 0x5DEECE66Dull);

    const auto holdFrames = static_cast<std::size_t>(envelope.Hold() * rate);
    std::vector<Filter> filters, formants;
    for (const FilterRecipe& recipe : voice.filters) filters.emplace_back(recipe, rate, holdFrames);
    for (const FilterRecipe& recipe : voice.formants) formants.emplace_back(recipe, rate, holdFrames);

    const auto frames = static_cast<std::size_t>(std::ceil(envelope.Length() * rate));
    const auto size = static_cast<std::ptrdiff_t>(track.size());
    auto first = static_cast<std::ptrdiff_t>(std::llround(note.start * rate));
    if (!wrap)
        first = std::max<std::ptrdiff_t>(first, 0);  // moved to the start rather than cut, which clicks
    if (!wrap && first >= size) return;
    // The second modulo handles negative starts: -30 in a track of 100 frames becomes 70.
    auto at = static_cast<std::size_t>(wrap ? ((first % size) + size) % size : first);
    const std::size_t count = wrap ? frames : std::min(frames, track.size() - at);
    const float level = voice.gain * note.velocity;
    const double secondsPerFrame = 1.0 / rate;
    double cycles = 0.0;
    for (std::size_t i = 0; i < count; ++i, at = at + 1 == track.size() ? 0 : at + 1) {
        const double seconds = static_cast<double>(i) * secondsPerFrame;
        // Frame 0 always passes this test, so cycles is set before its first use. An offset of 12
        // semitones doubles the frequency.
        if (i % kPitchFrames == 0) cycles = note.freq * std::exp2(pitch.At(seconds) / 12.0) / rate;
        float sample = oscillator.Next(cycles);
        if (voice.noise > 0) sample += (breath.White() - sample) * voice.noise;
        for (Filter& filter : filters) sample = filter.Process(sample);
        // Each formant filters the same input, and their sum replaces the sample.
        if (!formants.empty()) {
            float voiced = 0.0f;
            for (Filter& formant : formants) voiced += formant.Process(sample);
            sample = voiced;
        }
        // Adding rather than assigning lets overlapping notes mix, including a wrapped note longer
        // than the track.
        track[at] += sample * envelope.Level(seconds) * level;
    }
}

}  // namespace henstorm
