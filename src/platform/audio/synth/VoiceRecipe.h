#pragma once

#include <string>
#include <vector>

#include "platform/audio/synth/EffectRecipe.h"
#include "platform/audio/synth/FilterRecipe.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// A synthesised voice: a layer of a sound effect placed at `at`, or an instrument a sequence plays.
/// Times in seconds, pitch offsets in semitones.
struct VoiceRecipe {
    /// Plays the layer several times: shots of a gun loop, drops of a coin shower, ticks of a wheel.
    struct Repeat {
        int count = 1;
        float interval = 0.1f;       ///< seconds between the first two plays
        float intervalScale = 1.0f;  ///< each interval is the previous times this (> 1 slows down)
        float timeJitter = 0.0f;     ///< seconds, random shift either way
        float pitchJitter = 0.0f;    ///< semitones, random shift either way
        float gainJitter = 0.0f;     ///< random cut of up to this fraction of the level
    };

    std::string wave = "square";  ///< see Oscillator::WaveFromName
    float freq = 440.0f;          ///< Hz; an instrument's pitch for drum hits (notes bring their own)
    float duty = 0.5f;            ///< square: high fraction of the cycle
    float noise = 0.0f;           ///< 0..1 white noise blended into the wave (breath, grit)
    float slideFrom = 0.0f;       ///< pitch offset at the start ...
    float slideTo = 0.0f;         ///< ... gliding linearly in semitones to this
    float slideTime = 0.0f;       ///< seconds the glide takes; 0 = the whole held part
    float vibratoDepth = 0.0f;
    float vibratoRate = 5.0f;  ///< Hz
    float vibratoDelay = 0.0f;
    std::vector<float> arp;  ///< pitch offsets cycled through at `arpRate` (chip-style chords)
    float arpRate = 0.0f;    ///< Hz; also makes an instrument play chords as arpeggios
    float attack = 0.002f;
    float decay = 0.1f;
    float sustain = 0.7f;  ///< level 0..1 while held
    float release = 0.05f;
    float at = 0.0f;      ///< layer: start time in the clip
    float length = 0.0f;  ///< layer: held time; instrument: 0 = as long as the note, else fixed
    float gain = 1.0f;
    float pan = 0.0f;                    ///< stereo clips: -1 left .. 1 right
    std::vector<FilterRecipe> filters;   ///< in series
    std::vector<FilterRecipe> formants;  ///< in parallel, replacing the dry wave (vowel-like colour)
    std::vector<EffectRecipe> effects;   ///< on the layer or the track as a whole
    Repeat repeat;
};
HENSTORM_JSON_RECORD(VoiceRecipe::Repeat, count, interval, intervalScale, timeJitter, pitchJitter, gainJitter)
HENSTORM_JSON_RECORD(VoiceRecipe, wave, freq, duty, noise, slideFrom, slideTo, slideTime, vibratoDepth,
                     vibratoRate, vibratoDelay, arp, arpRate, attack, decay, sustain, release, at, length,
                     gain, pan, filters, formants, effects, repeat)

}  // namespace henstorm
