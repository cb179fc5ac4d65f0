/*
 * Reads and changes one layer's volume, keeping the settings store, the cached field and the
 * playing sources in step.
 */
#include "meta/VoskAudioClipModel.h"

#include "meta/VoskMixAudioSourceModel.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

float VoskAudioClipModel::VolumeAudio() {
    const SettingsStore* store = SettingsStore::Current();
    // Read afresh on each call; without a store the default applies.
    _volumeAudio = store ? static_cast<float>(store->GetFloat(KeyVolumeAudio, _volumeDefault)) : _volumeDefault;
    return _volumeAudio;
}

void VoskAudioClipModel::SetVolumeAudio(float volume) {
    _volumeAudio = volume;
    if (_mixAudioSource) _mixAudioSource->SetVolume(volume);
    if (SettingsStore* store = SettingsStore::Current()) store->SetFloat(KeyVolumeAudio, volume);
    // Raised last, so a listener finds the new value already stored, and raised even when the
    // volume is the same.
    OnChangeVolume->Raise(volume);
}

HENSTORM_REGISTER_RECORD(VoskAudioClipModel, [](RecordDeclaration<VoskAudioClipModel>& d) {
    d.Field("_volumeDefault", &VoskAudioClipModel::_volumeDefault);
    d.Field("_audioClip", &VoskAudioClipModel::_audioClip);
    d.Field("RunTimeBefore", &VoskAudioClipModel::RunTimeBefore);
    d.Field("_icon", &VoskAudioClipModel::_icon);
});

}  // namespace henstorm
