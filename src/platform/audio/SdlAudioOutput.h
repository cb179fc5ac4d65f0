#pragma once

#include <memory>
#include <string>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoiceMixer.h"

namespace henstorm {

/// The sound device: plays every voice through SDL audio (stereo float at the device's rate), mixed
/// by a `VoiceMixer` on SDL's audio thread. Samples come from a `PcmSource` that may answer nullptr
/// while sounds still render; such voices play on silently until it has them. The model calls come
/// from the main thread; each takes the device lock briefly. Owns the device.
class SdlAudioOutput : public AudioOutput {
public:
    /// Opens the default device; nullptr with `reason` when there is no real one (SDL's dummy driver,
    /// or no device), so the caller falls back to the silent output.
    static std::unique_ptr<SdlAudioOutput> Open(PcmSource samples, std::string& reason);
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    VoiceId StartVoice(const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void SetVoiceVolume(VoiceId voice, float volume) override;
    void SetVoiceLoop(VoiceId voice, bool loop) override;
    void SetVoicePaused(VoiceId voice, bool paused) override;
    bool HasVoice(VoiceId voice) const override;
    float VoiceTime(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    void SetPaused(bool paused) override;
    /// The device moves playback on by itself; this hands waiting voices the samples now ready.
    void Advance(float seconds) override;

private:
    class Lock;
    explicit SdlAudioOutput(PcmSource samples);
    static void Fill(void* self, unsigned char* stream, int bytes);

    std::uint32_t device_ = 0;
    PcmSource samples_;
    VoiceMixer mixer_;
};

}  // namespace henstorm
