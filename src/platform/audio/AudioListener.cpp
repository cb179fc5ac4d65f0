/*
 * Forwards each static call to the mixer of the current world; the listener holds no state of its
 * own, and even a getter adds the mixer when the world has none yet.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

float AudioListener::volume() { return AudioMixer::Of(World::Current()).masterVolume(); }
void AudioListener::SetVolume(float volume) { AudioMixer::Of(World::Current()).SetMasterVolume(volume); }
bool AudioListener::pause() { return AudioMixer::Of(World::Current()).paused(); }
void AudioListener::SetPause(bool pause) { AudioMixer::Of(World::Current()).SetPaused(pause); }

HENSTORM_REGISTER_COMPONENT(AudioListener, [](ComponentDeclaration<AudioListener>&) {});

}  // namespace henstorm
