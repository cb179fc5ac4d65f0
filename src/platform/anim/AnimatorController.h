#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorParameter.h"
#include "platform/anim/AnimatorState.h"
#include "platform/anim/AnimatorTransition.h"

namespace henstorm {

/// The data an animator runs: parameters, states with their clips, and transitions. Filled from a
/// file or in code, then linked once; after that it is read-only and may be shared by many animators.
class AnimatorController {
public:
    /// Inputs the transitions test, by unique name.
    std::vector<AnimatorParameter> parameters;
    /// By unique name.
    std::vector<AnimatorState> states;
    /// In priority order; any-state transitions are tested before the current state's.
    std::vector<AnimatorTransition> transitions;
    /// The state an animator starts in (and returns to when re-enabled); empty means the first one.
    std::string defaultState;

    /// Checks the names, resolves them to indices, sorts keys and events by time and completes short
    /// key values. false with `error` describing the first problem; the controller is unusable then.
    bool Link(std::string& error);
    /// True after a successful `Link`; animators refuse a controller that is not.
    bool linked() const { return linked_; }

    /// Index of the state or parameter with this name, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    /// Valid once linked.
    int defaultStateIndex() const { return defaultStateIndex_; }

private:
    bool LinkClip(AnimationClip& clip, std::string& error);
    bool LinkTransition(AnimatorTransition& transition, std::string& error);

    int defaultStateIndex_ = -1;
    bool linked_ = false;
};

}  // namespace henstorm
