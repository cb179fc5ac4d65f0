#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/synth/VoiceRecipe.h"

namespace henstorm {

/// Synthesises single notes of a voice into a mono buffer.
class VoiceRenderer {
public:
    struct Note {
        double start = 0.0;  ///< seconds into the buffer
        double hold = 0.0;   ///< seconds the gate is held; the release follows
        float freq = 440.0f;
        float velocity = 1.0f;
        std::vector<float> chord;  ///< semitone offsets to arpeggiate; empty = the voice's own `arp`
    };

    /// Adds `note` played by `voice` into `track` (mono, `rate` frames per second). With `wrap` the part
    /// past the end continues at the start (seamless loops); otherwise it is cut off. `seed` picks the noise.
    static void Render(const VoiceRecipe& voice, const Note& note, float rate, std::uint64_t seed,
                       std::span<float> track, bool wrap);
};

}  // namespace henstorm
