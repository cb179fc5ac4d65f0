#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/synth/EffectRecipe.h"
#include "platform/audio/synth/FilterRecipe.h"
#include "platform/audio/synth/Pattern.h"
#include "platform/audio/synth/VoiceRecipe.h"
#include "platform/json/JsonRecord.h"

namespace henstorm {

/// How to synthesise one clip: one-shot layers and/or a step sequence, then the clip's own filters and
/// effects, then normalisation to `peak`. Read from a recipe file by `RecipeReader`.
struct ClipRecipe {
    /// One line of the sequence: an instrument playing patterns one after another. A track shorter than
    /// the longest one starts over until the clip ends.
    struct Track {
        std::string instrument;
        std::vector<std::string> patterns;
        float transpose = 0.0f;  ///< semitones
        float gain = 1.0f;
    };

    float length = 0.0f;  ///< seconds; 0 = the length of the sequence
    bool loop = false;    ///< seamless: whatever rings past the end continues at the start
    bool stereo = false;
    float peak = 0.89f;      ///< the loudest sample after normalisation (0..1)
    std::uint32_t seed = 0;  ///< varies the noise and jitter (mixed with the clip name)
    float speed = 1.0f;      ///< plays the whole recipe faster and higher (or slower and lower)
    float tempo = 120.0f;    ///< sequence beats per minute
    int stepsPerBeat = 4;
    float swing = 0.0f;  ///< 0..0.5 of a step by which every second step is late
    std::vector<VoiceRecipe> layers;
    std::vector<Track> tracks;
    std::vector<FilterRecipe> filters;
    std::vector<EffectRecipe> effects;

    /// Instruments and patterns by name; read by hand since records have no maps.
    std::map<std::string, VoiceRecipe> instruments;
    std::map<std::string, Pattern> patterns;
};
HENSTORM_JSON_RECORD(ClipRecipe::Track, instrument, patterns, transpose, gain)
HENSTORM_JSON_RECORD(ClipRecipe, length, loop, stereo, peak, seed, speed, tempo, stepsPerBeat, swing, layers,
                     tracks, filters, effects)

}  // namespace henstorm
