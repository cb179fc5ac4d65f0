#pragma once

#include <cstddef>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace henstorm {

/// The silent back-end (headless runs and tests): it keeps every voice's clip, volume, loop, pause
/// and position, and ends a non-looping voice once it has advanced by its clip's length. Voices live
/// in a fixed table made up front; when all are busy, `StartVoice` returns 0.
class NullAudioOutput : public AudioOutput {
public:
    /// Room for `maxVoices` voices at once (at most 65535).
    explicit NullAudioOutput(std::size_t maxVoices = 64);

    VoiceId StartVoice(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    bool HasVoice(VoiceId voice) const override { return Find(voice) != nullptr; }
    float VoiceTime(VoiceId voice) const override;
    void SetMasterVolume(float volume) override { masterVolume_ = volume; }
    void SetPaused(bool paused) override { paused_ = paused; }
    void Advance(float seconds) override;

    /// Inspection (tests, headless reports): the volume of the first live voice playing `clip`, or
    /// -1 when none plays it; the master volume and pause; the number of live voices.
    float ClipVolume(const AudioClip* clip) const;
    float masterVolume() const { return masterVolume_; }
    bool paused() const { return paused_; }
    std::size_t voiceCount() const;

private:
    struct Voice {
        const AudioClip* clip = nullptr;
        double time = 0;
        float volume = 1;
        std::uint16_t generation = 0;
        bool live = false;
        bool loop = false;
        bool paused = false;
        bool fresh = false;  // started since the last Advance
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::vector<Voice> voices_;
    float masterVolume_ = 1;
    bool paused_ = false;
};

}  // namespace henstorm
