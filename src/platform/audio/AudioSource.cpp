/*
 * Turns a source's settings into voices on the world's output and remembers their ids: one for the
 * main clip and a ring of slots for one-shots. Volume, mute and pause are stored here first and
 * then pushed to the remembered voices, so they also shape voices started later. Ids may be 0 or
 * stale, because the output ignores calls on those.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

// Looks the mixer up without adding it, so that stopping or adjusting a source never creates one;
// `outputForPlaying` does add it.
AudioOutput* AudioSource::output() const {
    AudioMixer* mixer = gameObject().world().GetModule<AudioMixer>();
    return mixer ? &mixer->output() : nullptr;
}

AudioOutput& AudioSource::outputForPlaying() const { return AudioMixer::Of(gameObject().world()).output(); }

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioOutput* out = output()) out->SetVoiceLoop(voice_, loop_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = Clamp01(volume);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    AudioOutput* out = output();
    if (!out) return;
    out->SetVoiceVolume(voice_, Gain(1));
    // Each one-shot keeps its own scale, so its gain can be worked out again: scale 0.5 under a
    // new volume of 0.4 gives 0.2.
    for (const OneShot& shot : oneShots_) out->SetVoiceVolume(shot.voice, Gain(shot.volumeScale));
}

void AudioSource::Play() {
    AudioOutput& out = outputForPlaying();
    out.StopVoice(voice_);
    voice_ = 0;
    // Done after the old voice is gone, so this resumes only held one-shots and clears `paused_`
    // for the new main voice.
    SetAllPaused(false);
    if (clip) voice_ = out.StartVoice({clip, Gain(1), loop_, false, category});
}

void AudioSource::Stop() {
    // Cleared before the output check, so the source is unpaused even in a world without a mixer.
    paused_ = false;
    AudioOutput* out = output();
    if (!out) return;
    out->StopVoice(voice_);
    voice_ = 0;
    for (OneShot& shot : oneShots_) {
        out->StopVoice(shot.voice);
        shot = {};
    }
}

void AudioSource::Pause() { SetAllPaused(true); }

void AudioSource::UnPause() { SetAllPaused(false); }

void AudioSource::SetAllPaused(bool paused) {
    paused_ = paused;
    AudioOutput* out = output();
    if (!out) return;
    out->SetVoicePaused(voice_, paused);
    for (const OneShot& shot : oneShots_) out->SetVoicePaused(shot.voice, paused);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) return;
    AudioOutput& out = outputForPlaying();
    // The oldest tracked one-shot gives way: it is cut off only if it is still playing.
    OneShot& slot = oneShots_[nextOneShot_];
    // Eight slots are used in turn, so after slot 7 comes slot 0 again.
    nextOneShot_ = (nextOneShot_ + 1) % oneShots_.size();
    out.StopVoice(slot.voice);
    // The raw scale is stored and only the product is clamped: volume 0.5 with scale 3 plays at 1,
    // and lowering the volume to 0.2 later gives 0.6. A paused source starts the one-shot held.
    slot = {out.StartVoice({oneShot, Gain(volumeScale), false, paused_, category}), volumeScale};
}

bool AudioSource::isPlaying() const {
    const AudioOutput* out = output();
    if (!out || paused_) return false;
    if (out->HasVoice(voice_)) return true;
    for (const OneShot& shot : oneShots_)
        if (out->HasVoice(shot.voice)) return true;
    return false;
}

float AudioSource::time() const {
    const AudioOutput* out = output();
    return out ? out->VoiceTime(voice_) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Declare(ComponentDeclaration<AudioSource>& d) {
    d.Field("clip", &AudioSource::clip);
    d.Field("playOnAwake", &AudioSource::playOnAwake);
    d.Field("loop", &AudioSource::loop_);
    // Bound to the member and not to `SetVolume`, so the clamp there does not apply; `volume()`
    // clamps on reading.
    d.Field("volume", &AudioSource::volume_);
    d.Field("mute", &AudioSource::mute_);
    d.Enum<SoundCategory>(
        {{"Effect", SoundCategory::Effect}, {"Music", SoundCategory::Music}, {"Loop", SoundCategory::Loop}});
    d.Field("category", &AudioSource::category);
    d.Method("Play", &AudioSource::Play);
    d.Method("Stop", &AudioSource::Stop);
    d.Method("Pause", &AudioSource::Pause);
    d.Method("UnPause", &AudioSource::UnPause);
}

HENSTORM_REGISTER_COMPONENT(AudioSource, &AudioSource::Declare);

}  // namespace henstorm
