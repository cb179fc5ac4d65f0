/*
 * Keeps a music layer sounding by passing it from source to source. Setup links layer and player,
 * and PlayAudioSourceCurrent starts one source and sets a timer that advances the index and calls
 * it again. The other methods pass a setting on to the sources that exist.
 */
#include "meta/VoskMixAudioSourceModel.h"

#include <algorithm>

#include "meta/VoskAudioClipModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"
#include "platform/tween/Tween.h"

namespace henstorm {

void VoskMixAudioSourceModel::Setup(VoskAudioClipModel& layer) {
    // Both sides keep plain pointers, so neither the layer nor this object may move or be
    // destroyed while linked.
    _audioClipModel = &layer;
    layer._mixAudioSource = this;
    _indexAudioSourceCurrent = 0;
    PlayAudioSourceCurrent();
}

void VoskMixAudioSourceModel::PlayAudioSourceCurrent() {
    // Dropping the pending switch first keeps a direct call from leaving two timer chains running.
    _tweenTimeLoop.Kill();
    if (!_audioClipModel || _listAudioSources.empty()) return;
    const AudioClip* clip = _audioClipModel->_audioClip;
    Log::Info(std::string("VoskMixAudioSourceModel PlayAudioSourceCurrent ") + (clip ? clip->name : ""));
    if (AudioSource* source = _listAudioSources[static_cast<std::size_t>(_indexAudioSourceCurrent)].Get()) {
        source->clip = clip;
        // The timer does the repeating; a looping source would play on beneath its successor.
        source->SetLoop(false);
        source->SetVolume(_audioClipModel->VolumeAudio());
        source->Play();
    }
    if (!clip) return;
    // A clip no longer than its overlap would restart every frame: it waits at least a tenth of a second.
    const float wait = std::max(_audioClipModel->Lenght() - _audioClipModel->RunTimeBefore, 0.1f);
    // A 30 second clip with an overlap of 2 switches after 28 seconds. The timer is set even if
    // the current source is missing, so the next one still gets its turn.
    _tweenTimeLoop = Tween::DelayedCall(
        wait,
        [this] {
            // With two sources the index runs 0, 1, 0.
            _indexAudioSourceCurrent = (_indexAudioSourceCurrent + 1) % static_cast<int>(_listAudioSources.size());
            PlayAudioSourceCurrent();
        },
        true);
}

void VoskMixAudioSourceModel::Stop() {
    _tweenTimeLoop.Kill();
    for (auto& source : _listAudioSources)
        if (source) source->Stop();
}

void VoskMixAudioSourceModel::SetVolume(float volume) {
    for (auto& source : _listAudioSources)
        if (source) source->SetVolume(volume);
}

void VoskMixAudioSourceModel::SetMute(bool mute) {
    for (auto& source : _listAudioSources)
        if (source) source->SetMute(mute);
}

void VoskMixAudioSourceModel::SetPause(bool pause) {
    _pause = pause;
    for (auto& source : _listAudioSources) {
        if (!source) continue;
        if (pause)
            source->Pause();
        else
            source->UnPause();
    }
}

void VoskMixAudioSourceModel::SetActive(bool active) {
    for (auto& source : _listAudioSources)
        if (source) source->gameObject().SetActive(active);
}

HENSTORM_REGISTER_RECORD(VoskMixAudioSourceModel, [](RecordDeclaration<VoskMixAudioSourceModel>& d) {
    d.Field("_listAudioSources", &VoskMixAudioSourceModel::_listAudioSources);
});

}  // namespace henstorm
