/*
 * Keeps the chosen volume and two separate pause flags, and passes each change on to the output at
 * once.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/audio/NullAudioOutput.h"
#include "platform/engine/World.h"

namespace henstorm {

AudioMixer::AudioMixer(std::unique_ptr<AudioOutput> output)
    : output_(output ? std::move(output) : std::make_unique<NullAudioOutput>()) {}

AudioMixer& AudioMixer::Of(World& world) {
    if (AudioMixer* mixer = world.GetModule<AudioMixer>()) return *mixer;
    return world.AddModule(std::make_unique<AudioMixer>());
}

void AudioMixer::SetMasterVolume(float volume) {
    // A NaN fails the comparison and becomes 0; 1.5 becomes 1.
    masterVolume_ = volume > 0 ? std::min(volume, 1.0f) : 0.0f;
    output_->SetMasterVolume(masterVolume_);
}

void AudioMixer::SetPaused(bool paused) {
    paused_ = paused;
    ApplyPause();
}

void AudioMixer::LateTick(World& world) { output_->Advance(world.clock().unscaledDeltaTime); }

void AudioMixer::ApplicationPause(World&, bool paused) {
    // Kept apart from `paused_`, so returning to the application does not resume sound the game
    // itself has paused.
    applicationPaused_ = paused;
    ApplyPause();
}

}  // namespace henstorm
