#pragma once

#include <string>
#include <vector>

#include "platform/anim/AnimatorCondition.h"

namespace henstorm {

/// A move from one state (or from any state) to another, taken at once (no blending) when all its
/// conditions hold and, with `hasExitTime`, the state's normalized time has reached `exitTime`.
/// Triggers it tests are consumed when it is taken.
struct AnimatorTransition {
    /// Source state; empty for a transition from any state (tested before the current state's own).
    std::string from;
    /// Target state.
    std::string to;
    /// All must hold.
    std::vector<AnimatorCondition> conditions;
    /// Also wait for `exitTime`.
    bool hasExitTime = false;
    /// In clip lengths. Below 1 on a looping clip it is reached again on every loop.
    float exitTime = 1;
    /// For any-state transitions: whether it may restart the state it leads to.
    bool canTransitionToSelf = false;
    /// Indices of `from` (-1 for any state) and `to`, set when the controller links.
    int fromIndex = -1;
    int toIndex = -1;
};

}  // namespace henstorm
