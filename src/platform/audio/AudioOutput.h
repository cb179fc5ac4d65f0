#pragma once

#include <cstdint>

namespace henstorm {

struct AudioClip;

/// Identifies a voice of an `AudioOutput`; 0 is no voice. A stale id is ignored by every call.
using VoiceId = std::uint32_t;

/// What a voice is, for the mix: each kind sounds at its own level (music under the effects, loops such as
/// the gun's under the hits).
enum class SoundCategory : std::uint8_t { Effect, Music, Loop };

/// How a voice starts.
struct VoiceStart {
    /// Owned by the `AudioClipLibrary`; must not be null.
    const AudioClip* clip = nullptr;
    /// Linear gain in [0, 1], mute already applied.
    float volume = 1;
    bool loop = false;
    /// Starts held (a paused source).
    bool paused = false;
    SoundCategory category = SoundCategory::Effect;
};

/// The sound back-end behind the audio model: plays clips on voices. The SDL back-end makes sound;
/// the null back-end keeps the same state silently. `Advance` runs once per frame with the real
/// frame time, so sounds go on while the game's time scale is 0. Main thread.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Starts a voice from the beginning of its clip; 0 when none is free.
    virtual VoiceId StartVoice(const VoiceStart& start) = 0;
    /// Ends the voice at once; its id goes stale.
    virtual void StopVoice(VoiceId voice) = 0;
    /// Linear gain in [0, 1], mute already applied.
    virtual void SetVoiceVolume(VoiceId voice, float volume) = 0;
    /// Changes looping of a voice that is playing.
    virtual void SetVoiceLoop(VoiceId voice, bool loop) = 0;
    /// Holds the voice where it is, or lets it go on.
    virtual void SetVoicePaused(VoiceId voice, bool paused) = 0;
    /// True from `StartVoice` until the voice is stopped or its non-looping clip has ended; a paused
    /// voice still counts.
    virtual bool HasVoice(VoiceId voice) const = 0;
    /// Seconds into the voice's clip; 0 for no voice.
    virtual float VoiceTime(VoiceId voice) const = 0;
    /// Gain applied on top of every voice, in [0, 1].
    virtual void SetMasterVolume(float volume) = 0;
    /// Holds every voice where it is (application paused, or the game pausing all sound).
    virtual void SetPaused(bool paused) = 0;
    /// Moves playback on by `seconds` of real time; voices started since the last call do not move yet.
    virtual void Advance(float seconds) = 0;
};

}  // namespace henstorm
