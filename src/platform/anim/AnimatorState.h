#pragma once

#include <string>

#include "platform/anim/AnimationClip.h"

namespace henstorm {

/// A state of an animator controller: the clip it plays and how fast.
struct AnimatorState {
    std::string name;
    AnimationClip clip;
    /// Playback rate; negative values count as 0.
    float speed = 1;
};

}  // namespace henstorm
