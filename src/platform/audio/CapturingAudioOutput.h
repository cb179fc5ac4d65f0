#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoiceMixer.h"

namespace henstorm {

/// A sound back-end that mixes exactly as the window's does but keeps the result instead of playing
/// it: every `Advance` appends that much time of stereo frames (up to `kMaxSeconds`, then it stops
/// keeping with one warning). For measuring the mix (`--audio-out`) and for tests. Main thread.
class CapturingAudioOutput : public AudioOutput {
public:
    static constexpr int kRate = 44100;
    static constexpr double kMaxSeconds = 600;

    /// Voices sound from `samples` (a clip without samples plays silently).
    explicit CapturingAudioOutput(PcmSource samples);

    VoiceId StartVoice(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override { mixer_.Stop(voice); }
    void SetVoiceVolume(VoiceId voice, float volume) override { mixer_.SetVolume(voice, volume); }
    void SetVoiceLoop(VoiceId voice, bool loop) override { mixer_.SetLoop(voice, loop); }
    void SetVoicePaused(VoiceId voice, bool paused) override { mixer_.SetPaused(voice, paused); }
    bool HasVoice(VoiceId voice) const override { return mixer_.Has(voice); }
    float VoiceTime(VoiceId voice) const override { return mixer_.Time(voice); }
    void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }
    void SetPaused(bool paused) override { mixer_.SetPaused(paused); }
    void Advance(float seconds) override;

    /// Interleaved stereo frames (left, right) mixed so far.
    const std::vector<float>& samples() const { return captured_; }
    /// Writes the capture as a 16-bit stereo WAV file; false with `error` when it cannot.
    bool WriteWav(const std::string& path, std::string& error) const;

private:
    PcmSource source_;
    VoiceMixer mixer_;
    std::vector<float> captured_;
    double owed_ = 0;
    bool full_ = false;
};

}  // namespace henstorm
