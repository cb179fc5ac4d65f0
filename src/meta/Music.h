#pragma once

#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/base/AudioClip.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// The long-lived music player: one looping source and the game's tunes. The first player to start
/// becomes `THIS` and survives scene loads; a later copy removes itself at the end of its first frame.
/// Main thread.
class Music : public Behaviour {
public:
    /// The live player, or nullptr until the first one has started (cleared when it is destroyed).
    static inline InstanceSlot<Music> THIS;
    /// The audio source on the player's own object, taken on the first frame.
    ComponentRef<AudioSource> musicAudioSource;
    /// Tunes, owned by the clip library: 0 home, 1 level map, 2 to 4 play, 5 boss. Scene data.
    std::vector<const AudioClip*> music;

    /// Puts tune `index` on the live player's source, looping, and plays it; nothing without a live
    /// player, a source or such a tune.
    static void PlayTune(int index);
    /// Stops the live player's source, if any.
    static void StopTune();

    void Start() override;
    void OnDestroy() override;
};

}  // namespace henstorm
