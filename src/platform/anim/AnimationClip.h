#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimationTrack.h"

namespace henstorm {

/// Keyframed tracks and timed events over `length` seconds; a looping clip starts over at the end,
/// another one holds its last frame.
struct AnimationClip {
    /// For messages and tools.
    std::string name;
    /// Seconds.
    float length = 1;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    /// The clip time for `stateTime` seconds since its state began: wrapped when looping, else held.
    float ClipTime(double stateTime) const;
};

}  // namespace henstorm
