#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/audio/synth/Pcm.h"

namespace henstorm::test {

/// A sound back-end that mixes like the window's (`VoiceMixer`) and keeps what it mixed: each
/// `Advance` appends that much real time of stereo frames to `samples`. Clips sound from the samples
/// given with `Add`; others play silently.
class CapturedAudio : public AudioOutput {
public:
    static constexpr int kRate = 44100;

    CapturedAudio() : mixer_(kRate) {}

    /// `clip` sounds as `pcm` (its length set in the clip library); the clip for use with sources.
    const AudioClip* Add(const std::string& clip, Pcm pcm) {
        auto owned = std::make_unique<Pcm>(std::move(pcm));
        AudioClipLibrary::Instance().SetLength(clip, static_cast<float>(owned->Seconds()));
        const AudioClip* found = AudioClipLibrary::Instance().Find(clip);
        pcms_[found] = std::move(owned);
        return found;
    }
    /// A mono sine of `seconds` at `hz` and `amplitude`.
    static Pcm Sine(double seconds, double hz, float amplitude = 0.5f) {
        Pcm pcm;
        pcm.rate = kRate;
        pcm.channels = 1;
        pcm.samples.resize(static_cast<std::size_t>(seconds * kRate));
        for (std::size_t i = 0; i < pcm.samples.size(); ++i)
            pcm.samples[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / kRate));
        return pcm;
    }

    VoiceId StartVoice(const VoiceStart& start) override {
        auto found = pcms_.find(start.clip);
        return mixer_.Start(start, found == pcms_.end() ? nullptr : found->second.get());
    }
    void StopVoice(VoiceId voice) override { mixer_.Stop(voice); }
    void SetVoiceVolume(VoiceId voice, float volume) override { mixer_.SetVolume(voice, volume); }
    void SetVoiceLoop(VoiceId voice, bool loop) override { mixer_.SetLoop(voice, loop); }
    void SetVoicePaused(VoiceId voice, bool paused) override { mixer_.SetPaused(voice, paused); }
    bool HasVoice(VoiceId voice) const override { return mixer_.Has(voice); }
    float VoiceTime(VoiceId voice) const override { return mixer_.Time(voice); }
    void SetMasterVolume(float volume) override { mixer_.SetMasterVolume(volume); }
    void SetPaused(bool paused) override { mixer_.SetPaused(paused); }
    void Advance(float seconds) override {
        owed_ += seconds * kRate;
        const int frames = static_cast<int>(owed_);
        owed_ -= frames;
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(frames) * 2);
        mixer_.Mix(samples.data() + at, frames);
    }

    VoiceMixer& mixer() { return mixer_; }
    /// Interleaved stereo frames mixed so far.
    std::vector<float> samples;

private:
    VoiceMixer mixer_;
    std::map<const AudioClip*, std::unique_ptr<Pcm>> pcms_;
    double owed_ = 0;
};

}  // namespace henstorm::test
