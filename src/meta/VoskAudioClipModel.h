#pragma once

#include <memory>
#include <string>

#include "platform/base/AudioClip.h"
#include "platform/base/Sprite.h"
#include "platform/engine/Event.h"

namespace henstorm {

class VoskMixAudioSourceModel;

/// One layer of a mix: its clip, its stored volume and the source model that plays it. Scene data.
struct VoskAudioClipModel {
    float _volumeDefault = 1.0f;
    /// Raised with the new volume when `SetVolumeAudio` changes it (shared by copies of the record).
    std::shared_ptr<Event<float>> OnChangeVolume = std::make_shared<Event<float>>();
    /// "Volume_{mix}_{layer}" once the manager has initialised.
    std::string KeyVolumeAudio = "Volume_";
    float _volumeAudio = 1.0f;
    /// The source model playing the layer; set by its `Setup`, owned by the manager.
    VoskMixAudioSourceModel* _mixAudioSource = nullptr;
    const AudioClip* _audioClip = nullptr;
    /// Seconds before the clip's end at which the other source starts it again.
    float RunTimeBefore = 2.0f;
    const Sprite* _icon = nullptr;

    /// The stored volume under `KeyVolumeAudio` (default `_volumeDefault`), kept in `_volumeAudio`.
    float VolumeAudio();
    /// Sets, applies to the playing sources and stores the volume.
    void SetVolumeAudio(float volume);
    /// The clip's length in seconds (0 without a clip).
    float Lenght() const { return _audioClip ? _audioClip->length : 0.0f; }
};

}  // namespace henstorm
