#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"

namespace henstorm {

struct VoskAudioClipModel;

/// Plays one layer of a mix on its sources in turn: each start schedules the next source to start the
/// clip again `RunTimeBefore` seconds (real time) before the clip ends, so the layer never stops. Scene
/// data (the sources); main thread.
class VoskMixAudioSourceModel {
public:
    /// Normally two.
    std::vector<ComponentRef<AudioSource>> _listAudioSources;
    VoskAudioClipModel* _audioClipModel = nullptr;
    int _indexAudioSourceCurrent = 0;
    TweenHandle _tweenTimeLoop;
    bool _pause = false;

    /// Takes `layer` (linking it back), starts at source 0 and plays.
    void Setup(VoskAudioClipModel& layer);
    /// Plays the layer on the current source and schedules the switch to the next.
    void PlayAudioSourceCurrent();
    /// Cancels the pending switch and stops every source.
    void Stop();

    void SetVolume(float volume);
    void SetMute(bool mute);
    void SetPause(bool pause);
    void SetActive(bool active);
};

}  // namespace henstorm
