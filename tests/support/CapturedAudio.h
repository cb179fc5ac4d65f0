#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/CapturingAudioOutput.h"
#include "platform/audio/synth/Pcm.h"

namespace henstorm::test {

/// The capturing back-end with samples a test makes: clips added with `Add` sound, others are silent.
class CapturedAudio : public CapturingAudioOutput {
public:
    CapturedAudio() : CapturingAudioOutput([this](const AudioClip& clip) -> const Pcm* {
        auto found = pcms_.find(&clip);
        return found == pcms_.end() ? nullptr : found->second.get();
    }) {}

    /// `clip` sounds as `pcm` (its length set in the clip library); the clip for use with sources.
    const AudioClip* Add(const std::string& clip, Pcm pcm) {
        auto owned = std::make_unique<Pcm>(std::move(pcm));
        AudioClipLibrary::Instance().SetLength(clip, owned->Seconds());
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

private:
    std::map<const AudioClip*, std::unique_ptr<Pcm>> pcms_;
};

}  // namespace henstorm::test
