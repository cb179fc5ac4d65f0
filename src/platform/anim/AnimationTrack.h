#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/anim/AnimatedProperty.h"
#include "platform/anim/AnimationKey.h"

namespace henstorm {

/// The keyframes of one property of one object under the animator.
struct AnimationTrack {
    /// Child path from the animator's object ("a/b"); empty for the object itself.
    std::string path;
    /// What the keys drive.
    AnimatedProperty property = AnimatedProperty::Position;
    /// Sorted by time.
    std::vector<AnimationKey> keys;

    /// The value at `time` seconds: linear between keys (stepped for Active), held before the first
    /// key and after the last. Zeros when there are no keys.
    std::array<float, 4> Sample(float time) const;
};

}  // namespace henstorm
