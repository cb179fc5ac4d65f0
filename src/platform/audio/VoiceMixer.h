#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/synth/Pcm.h"

namespace henstorm {

/// Finds the samples of a clip, or nullptr while they are not ready (sound renders in the background).
using PcmSource = std::function<const Pcm*(const AudioClip& clip)>;

/// The voices of a sound device and their mixing: each voice plays a clip's samples (mono to both
/// sides, stereo as is), resampled to the output rate, at its volume times the master volume. A voice
/// whose samples are not ready yet plays on silently and picks them up when they are; a voice that
/// does not loop ends at its clip's end. Not thread-safe: the owner serialises the device thread's
/// `Mix` with the calls from the main thread. Voices live in a table made up front.
class VoiceMixer {
public:
    /// Mixes for an output of `outputRate` frames per second, with room for `maxVoices` (at most 65535).
    explicit VoiceMixer(int outputRate, std::size_t maxVoices = 64);

    /// Starts a voice on `samples` (null: silent until `AttachReady` finds them); 0 when none is free.
    VoiceId Start(const VoiceStart& start, const Pcm* samples);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetLoop(VoiceId voice, bool loop);
    void SetPaused(VoiceId voice, bool paused);
    bool Has(VoiceId voice) const { return Find(voice) != nullptr; }
    /// Seconds into the voice's clip.
    float Time(VoiceId voice) const;
    void SetMasterVolume(float volume) { masterVolume_ = volume; }
    /// Holds every voice (the mix is silence and nothing moves on).
    void SetPaused(bool paused) { paused_ = paused; }
    /// Gives voices still without samples the ones `source` now has.
    void AttachReady(const PcmSource& source);
    /// True when some voice still waits for its samples.
    bool waiting() const;

    /// Writes `frames` stereo frames (left, right interleaved) into `out` and moves every voice on.
    void Mix(float* out, int frames);

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        const Pcm* samples = nullptr;
        double seconds = 0;
        float volume = 1;
        std::uint16_t generation = 0;
        bool live = false;
        bool loop = false;
        bool paused = false;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    /// Adds one voice into the mix; false when it reached its end.
    bool MixVoice(Voice& voice, float* out, int frames) const;

    int outputRate_;
    std::vector<Voice> voices_;
    float masterVolume_ = 1;
    bool paused_ = false;
};

}  // namespace henstorm
