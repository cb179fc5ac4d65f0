#pragma once

#include <array>

#include "platform/audio/AudioOutput.h"
#include "platform/base/AudioClip.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

template <class T>
class ComponentDeclaration;

/// Plays clips from its object through the world's `AudioMixer`: one main clip (`Play`, loops if
/// asked) and any number of overlapping one-shots (`PlayOneShot`, the latest few are tracked so
/// `Stop`, `Pause`, volume and mute reach them). Disabling it stops everything; enabling it plays
/// the clip again when `playOnAwake` is set. Main thread.
class AudioSource : public Behaviour {
public:
    /// Owned by the `AudioClipLibrary`; the clip `Play` starts.
    const AudioClip* clip = nullptr;
    /// Plays `clip` whenever the source becomes active and enabled.
    bool playOnAwake = true;
    /// The mix level its sounds take; for sounds started from now on.
    SoundCategory category = SoundCategory::Effect;

    /// Loop the main clip; takes effect on a clip already playing.
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    /// Linear gain in [0, 1], applied at once to everything playing.
    float volume() const { return Clamp01(volume_); }
    void SetVolume(float volume);
    /// A muted source plays on silently.
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    /// Starts `clip` from the beginning (replacing the main clip if it was playing) and unpauses.
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Holds the main clip and the one-shots where they are.
    void Pause();
    /// Resumes what `Pause` held.
    void UnPause();
    /// Plays `oneShot` once over whatever is playing, at `volume() * volumeScale`.
    void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

    /// True while the main clip or a one-shot is playing and the source is not paused.
    bool isPlaying() const;
    /// Seconds into the main clip.
    float time() const;

    /// Plays when `playOnAwake` is set.
    void OnEnable() override;
    /// Stops everything.
    void OnDisable() override;

    /// Declares the fields scene files may set and the methods they may call (component registry).
    static void Declare(ComponentDeclaration<AudioSource>& declaration);

private:
    struct OneShot {
        VoiceId voice = 0;
        float volumeScale = 1;
    };
    static float Clamp01(float v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
    /// The mixer's output if this world has one (nothing plays without it).
    AudioOutput* output() const;
    AudioOutput& outputForPlaying() const;
    float Gain(float scale) const { return mute_ ? 0.0f : Clamp01(volume() * scale); }
    void ApplyVolume();
    void SetAllPaused(bool paused);

    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    VoiceId voice_ = 0;
    std::array<OneShot, 8> oneShots_{};
    std::size_t nextOneShot_ = 0;  // the slot the next one-shot takes (the oldest)
};

}  // namespace henstorm
