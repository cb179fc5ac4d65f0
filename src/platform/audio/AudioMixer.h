#pragma once

#include <memory>

#include "platform/audio/AudioOutput.h"
#include "platform/engine/EngineModule.h"

namespace henstorm {

class World;

/// The world's sound module: owns the back-end, holds the master volume and pause, and moves
/// playback on in `LateTick` by the real frame time (sound ignores the game's time scale, and
/// stops while the application is paused).
class AudioMixer : public EngineModule {
public:
    /// A mixer on `output`; a null output when none is given.
    explicit AudioMixer(std::unique_ptr<AudioOutput> output = nullptr);

    /// The world's mixer, added with a null output on first use.
    static AudioMixer& Of(World& world);

    /// The back-end, owned by the mixer.
    AudioOutput& output() { return *output_; }
    /// Gain on top of every source, in [0, 1].
    float masterVolume() const { return masterVolume_; }
    void SetMasterVolume(float volume);
    /// Holds every sound where it is until unpaused.
    bool paused() const { return paused_; }
    void SetPaused(bool paused);

    /// Advances the output by the real frame time.
    void LateTick(World& world) override;
    /// Holds the sound while the application is paused.
    void ApplicationPause(World& world, bool paused) override;

private:
    void ApplyPause() { output_->SetPaused(paused_ || applicationPaused_); }

    std::unique_ptr<AudioOutput> output_;
    float masterVolume_ = 1;
    bool paused_ = false;
    bool applicationPaused_ = false;
};

}  // namespace henstorm
