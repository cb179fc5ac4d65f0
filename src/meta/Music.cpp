/*
 * Plays background tunes through the one live player. The static calls reach its source through
 * THIS, so they do nothing until Start has claimed that slot and found an AudioSource on the same
 * object.
 */
#include "meta/Music.h"

#include <cstddef>
#include <string>

#include "meta/GameKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

void Music::PlayTune(int index) {
    AudioSource* source = THIS ? THIS->musicAudioSource.Get() : nullptr;
    if (!source) return;
    source->Stop();
    source->SetLoop(true);
    // The source is already stopped here, so a bad index or an empty entry ends in silence, not in
    // the previous tune playing on.
    if (index < 0 || static_cast<std::size_t>(index) >= THIS->music.size() || !THIS->music[index]) {
        Log::Warning("Music: no tune " + std::to_string(index) + " in the music list");
        return;
    }
    source->clip = THIS->music[index];
    source->Play();
}

void Music::StopTune() {
    if (AudioSource* source = THIS ? THIS->musicAudioSource.Get() : nullptr) source->Stop();
}

void Music::Start() {
    THIS.ClaimLongLived(*this);  // a later copy goes at the end of the frame; the rest of this step runs
    musicAudioSource = gameObject().GetComponent<AudioSource>();
    if (musicAudioSource) musicAudioSource->category = SoundCategory::Music;  // under the effects
    // Without a store the source keeps the volume it already has.
    const SettingsStore* store = SettingsStore::Current();
    if (musicAudioSource && store)
        musicAudioSource->SetVolume(static_cast<float>(GameKeys::Music.Read(*store)));
}

void Music::OnDestroy() { THIS.Release(*this); }

HENSTORM_REGISTER_COMPONENT(Music, [](ComponentDeclaration<Music>& d) { d.Field("music", &Music::music); });

}  // namespace henstorm
