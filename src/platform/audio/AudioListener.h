#pragma once

#include "platform/engine/Behaviour.h"

namespace henstorm {

/// Marks the object that hears the scene (usually the camera) and gives the game its global sound
/// controls, which act on the current world's `AudioMixer`. Main thread.
class AudioListener : public Behaviour {
public:
    /// Master volume in [0, 1].
    static float volume();
    static void SetVolume(float volume);
    /// Holds every sound where it is.
    static bool pause();
    static void SetPause(bool pause);
};

}  // namespace henstorm
