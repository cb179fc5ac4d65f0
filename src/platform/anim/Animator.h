#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// Runs an `AnimatorController` on its object: holds the parameter values and the current state,
/// advances it in `Update`, takes transitions, applies the clip's tracks to the object and its
/// children and fires the clip's events. Re-enabling it starts over from the default state with
/// default parameters unless `keepStateOnDisable` is set. Main thread.
class Animator : public Behaviour {
public:
    /// Which clock advances the animator.
    enum class UpdateMode {
        /// Game time: stops while the time scale is 0.
        Normal,
        /// Real frame time: keeps playing in a paused game (menus, pop-ups).
        UnscaledTime,
    };

    /// Linked controller data, shared with other animators; assigning another one restarts the
    /// animator in its default state. A controller that is not linked is refused (logged).
    std::shared_ptr<const AnimatorController> controller;
    /// Playback rate of every state; negative values count as 0.
    float speed = 1;
    UpdateMode updateMode = UpdateMode::Normal;
    /// Keep the state and parameters across deactivation instead of starting over.
    bool keepStateOnDisable = false;

    /// Parameter access by name; an unknown name is logged and ignored (reads false).
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    /// A bool's value, or whether a trigger is set.
    bool GetBool(std::string_view name);

    /// Jumps to the state at `normalizedTime` (in clip lengths); an unknown name is logged and ignored.
    void Play(std::string_view state, float normalizedTime = 0);
    /// The current state's name, empty without a usable controller.
    const std::string& currentStateName();
    /// True when the current state has this name.
    bool IsInState(std::string_view state) { return currentStateName() == state; }
    /// Time in the current state in clip lengths (grows past 1 on a clip that has ended or looped).
    float normalizedTime();
    /// Finds the animated children again (after the hierarchy under the animator changed).
    void Rebind();

    /// Starts over in the default state unless `keepStateOnDisable` is set.
    void OnEnable() override;
    /// Advances the state, fires events, takes at most one transition and applies the tracks.
    void Update() override;

private:
    const AnimatorController* Bound();
    void Reset();
    void EnterState(int state, float normalizedTime);
    int ParameterIndex(std::string_view name);
    double NormalizedAt(double stateTime) const;
    const AnimatorTransition* FindTransition(double previousNormalized, double normalized) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom);
    void Apply(const AnimationClip& clip);

    const AnimatorController* bound_ = nullptr;
    std::vector<std::uint8_t> values_;  // per parameter: bool value or trigger set
    int state_ = -1;
    double stateTime_ = 0;            // seconds of clip time since the state began
    bool atStateStart_ = false;       // events at the state's start time fire on the next advance
    std::uint32_t entries_ = 0;       // counts state entries, so an event that changes state stops the rest
    std::vector<ObjectRef> targets_;  // per track of the current clip
};

}  // namespace henstorm
