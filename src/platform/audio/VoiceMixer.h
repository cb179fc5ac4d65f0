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
/// sides, stereo as is), resampled to the output rate, at its volume times its category's level times
/// the master volume. A voice whose samples are not ready yet plays on silently and picks them up when
/// they are; a voice that does not loop ends at its clip's end. Nothing clicks: a voice's gain glides
/// over `kRampSeconds` when it starts, stops or changes volume, and the last `kRampSeconds` of a clip
/// that ends fade out. At most `kMaxCopies` voices of one clip sound at once (a new one retires the
/// oldest). The bus has headroom and a peak limiter, so the output never passes `kCeiling`. Not
/// thread-safe: the owner serialises the device thread's `Mix` with the calls from the main thread.
/// Voices live in a table made up front.
class VoiceMixer {
public:
    /// Mixes for an output of `outputRate` frames per second, with room for `maxVoices` (at most 65535).
    explicit VoiceMixer(int outputRate, std::size_t maxVoices = 64);

    /// Gain glide at a voice's start, stop and volume change, and the fade at a clip's end.
    static constexpr double kRampSeconds = 0.004;
    /// Copies of one clip sounding at once.
    static constexpr int kMaxCopies = 4;
    /// The mix's gain before the limiter.
    static constexpr float kHeadroom = 0.6f;
    /// The limiter's ceiling (about -1 dBFS).
    static constexpr float kCeiling = 0.89f;
    /// Level of each category, by `SoundCategory`.
    static constexpr float kCategoryLevel[] = {1.0f, 0.55f, 0.5f};

    /// Starts a voice on `samples` (null: silent until `AttachReady` finds them); 0 when none is free.
    VoiceId Start(const VoiceStart& start, const Pcm* samples);
    /// Fades the voice out over `kRampSeconds`; its id goes stale at once.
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
        float applied = 0;  // the gain in force, gliding toward volume × level (0 while stopping)
        float level = 1;
        std::uint16_t generation = 0;
        bool live = false;
        bool loop = false;
        bool paused = false;
        bool stopping = false;  // fading out; no longer reachable by id
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    /// Adds one voice into the mix; false when it reached its end or faded out.
    bool MixVoice(Voice& voice, float* out, int frames) const;
    /// Fades out the oldest copy of `clip` when `kMaxCopies` already sound.
    void RetireOldestCopyOf(const AudioClip* clip);
    /// Headroom and the peak limiter over the mixed bus.
    void Limit(float* out, int frames);

    int outputRate_;
    std::vector<Voice> voices_;
    float masterVolume_ = 1;
    float limiterGain_ = 1;
    bool paused_ = false;
};

}  // namespace henstorm
