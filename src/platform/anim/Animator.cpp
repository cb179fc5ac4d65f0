/*
 * Plays an animator controller's state machine on an object. Each Update advances the state time,
 * fires the events passed, takes at most one transition and then writes the sampled tracks to
 * their targets. Event receivers may call back into this class, so Update and FireEvents compare
 * the entry counter and the controller after calling out. The entry points go through Bound, which
 * notices a replaced controller and starts it afresh.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/AnimatorControllerCodec.h"
#include "platform/anim/ColorTarget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace henstorm {
namespace {

// currentStateName returns a reference, so the answer for no state needs an object that outlives
// the call.
const std::string kNoState;

// Times are in passes of the clip. With exit 0.75, a looping frame from 0.7 to 1.1 ends at
// fraction 0.1, yet it crossed the exit point: floor(0.35) = 0 is above floor(-0.05) = -1.
bool ExitTimeReached(float exitTime, bool loop, double previous, double current) {
    if (!loop || exitTime >= 1) return current >= exitTime;
    // On a looping clip the exit point comes round again every loop.
    return current - std::floor(current) >= exitTime ||
           std::floor(current - exitTime) > std::floor(previous - exitTime);
}

}  // namespace

// A non-null result guarantees a valid state_, so callers may index the states with it.
const AnimatorController* Animator::Bound() {
    if (controller.get() != bound_) {
        bound_ = controller.get();
        Reset();
    }
    return state_ >= 0 ? bound_ : nullptr;
}

void Animator::Reset() {
    state_ = -1;
    values_.clear();
    if (!bound_) return;
    if (!bound_->linked()) {
        Log::Error("Animator on '" + gameObject().name() +
                   "': its controller is not linked; it does not run");
        return;
    }
    // One value per parameter, in the same order, since conditions use the parameter's index.
    // Triggers start unset whatever their default says.
    for (const AnimatorParameter& p : bound_->parameters)
        values_.push_back(p.type == AnimatorParameter::Type::Bool && p.defaultBool);
    EnterState(bound_->defaultStateIndex(), 0);
}

// Enabling restarts the default state, unless the state is to be kept and the controller is still
// the same.
void Animator::OnEnable() {
    if (keepStateOnDisable && state_ >= 0 && bound_ == controller.get()) return;
    bound_ = controller.get();
    Reset();
}

void Animator::EnterState(int state, float normalizedTime) {
    state_ = state;
    // Counting entries, rather than comparing state indices, also reveals a state that was entered
    // again from itself.
    ++entries_;
    const AnimationClip& clip = bound_->states[state].clip;
    // Entering a 4 second clip at 0.5 starts at 2 seconds; a negative start counts as 0.
    stateTime_ = std::max(normalizedTime, 0.0f) * clip.length;
    atStateStart_ = true;
    Rebind();
}

void Animator::Rebind() {
    targets_.clear();
    if (state_ < 0) return;
    for (const AnimationTrack& track : bound_->states[state_].clip.tracks) {
        Transform* target = track.path.empty() ? &transform() : transform().Find(track.path);
        if (!target) Log::Warning("Animator on '" + gameObject().name() + "': no child '" + track.path + "'");
        // A missing child still gets an empty entry, because Apply pairs targets with tracks by
        // index.
        targets_.emplace_back(target ? &target->gameObject() : nullptr);
    }
}

// Bound runs first, so values_ already belongs to the current controller when the index is used on
// it.
int Animator::ParameterIndex(std::string_view name) {
    const AnimatorController* c = Bound();
    const int index = c ? c->FindParameter(name) : -1;
    if (index < 0)
        Log::Warning("Animator on '" + gameObject().name() + "': no parameter '" + std::string(name) + "'");
    return index;
}

// The trigger stays set over later frames until a transition that tests it is taken, ResetTrigger
// clears it or the animator is reset.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParameterIndex(name); i >= 0) values_[i] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParameterIndex(name); i >= 0) values_[i] = value;
}
bool Animator::GetBool(std::string_view name) {
    const int i = ParameterIndex(name);
    return i >= 0 && values_[i] != 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorController* c = Bound();
    const int index = c ? c->FindState(state) : -1;
    if (index < 0) {
        Log::Warning("Animator on '" + gameObject().name() + "': no state '" + std::string(state) + "'");
        return;
    }
    EnterState(index, normalizedTime);
}

const std::string& Animator::currentStateName() {
    const AnimatorController* c = Bound();
    return c ? c->states[state_].name : kNoState;
}

float Animator::normalizedTime() { return Bound() ? static_cast<float>(NormalizedAt(stateTime_)) : 0.0f; }

// The result is not wrapped: 1.5 means halfway through the second pass.
double Animator::NormalizedAt(double stateTime) const {
    const float length = bound_->states[state_].clip.length;
    return length > 0 ? stateTime / length : 1.0;  // an empty clip is over at once
}

// A transition without conditions passes.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& c : transition.conditions)
        if ((values_[c.parameterIndex] != 0) != c.value) return false;
    return true;
}

const AnimatorTransition* Animator::FindTransition(double previousNormalized, double normalized) const {
    const AnimationClip& clip = bound_->states[state_].clip;
    const bool loop = clip.loop && clip.length > 0;
    // Transitions from any state, marked by a negative fromIndex, are tried before those of the
    // current state; within each group the list order decides.
    for (bool anyState : {true, false}) {
        for (const AnimatorTransition& t : bound_->transitions) {
            if (anyState ? t.fromIndex >= 0 : t.fromIndex != state_) continue;
            // Without this test, an any-state transition whose conditions stay true would restart
            // its own target each frame.
            if (anyState && t.toIndex == state_ && !t.canTransitionToSelf) continue;
            if (t.hasExitTime && !ExitTimeReached(t.exitTime, loop, previousNormalized, normalized)) continue;
            if (ConditionsHold(t)) return &t;
        }
    }
    return nullptr;
}

// Fires the events after `from` and up to `to`. The start is left out unless includeFrom is set,
// so an event exactly on a frame boundary fires once, not in both frames.
void Animator::FireEvents(const AnimationClip& clip, double from, double to, bool includeFrom) {
    if (clip.events.empty() || to < from) return;
    const std::shared_ptr<const AnimatorController> keep = controller;  // a receiver may replace it
    const double length = clip.length;
    const bool loop = clip.loop && length > 0;
    // Times are in passes of the clip; a frame sees at most the rest of one pass and the start of the next.
    const double firstPass = loop ? std::floor(from / length) : 0;
    // With a length of 2, a frame from 1.9 to 2.3 covers passes 0 and 1, so an event at 0.1 fires
    // at 2.1.
    const double lastPass = loop ? std::min(std::floor(to / length), firstPass + 1) : 0;
    if (!loop) to = std::min(to, length);
    const std::uint32_t entry = entries_;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationEvent& event : clip.events) {
            const double at = pass * length + event.time;
            // Stopping here relies on the events being sorted by time.
            if (at > to) break;
            if (at < from || (at == from && !includeFrom)) continue;
            if (!ComponentRegistry::CallMethodOnObject(gameObject(), event.method, event.arg))
                Log::Warning("animation event '" + event.method + "' has no receiver on '" +
                             gameObject().name() + "'");
            if (entries_ != entry || bound_ != controller.get()) return;  // the receiver changed the state
        }
    }
}

void Animator::Apply(const AnimationClip& clip) {
    const float time = clip.ClipTime(stateTime_);
    for (std::size_t i = 0; i < clip.tracks.size() && i < targets_.size(); ++i) {
        GameObject* target = targets_[i].Get();
        // The target was missing at binding or has since been destroyed; the other tracks still
        // apply.
        if (!target) continue;
        const AnimationTrack& track = clip.tracks[i];
        const std::array<float, 4> v = track.Sample(time);
        switch (track.property) {
            case AnimatedProperty::Position:
                if (auto* rect = target->GetComponent<RectTransform>())
                    rect->anchoredPosition = {v[0], v[1]};
                else
                    target->transform().SetLocalPosition({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::Scale:
                target->transform().SetLocalScale({v[0], v[1], v[2]});
                break;
            case AnimatedProperty::RotationZ:
                target->transform().SetLocalRotationZ(v[0]);
                break;
            case AnimatedProperty::Color:
                if (Color* color = ColorTarget::Find(*target)) *color = {v[0], v[1], v[2], v[3]};
                break;
            case AnimatedProperty::Active:
                target->SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

void Animator::Update() {
    if (!Bound()) return;
    const float frame =
        updateMode == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    const AnimatorState& state = bound_->states[state_];
    const double previous = stateTime_;
    // A negative speed counts as 0 and holds the animation, so state time never runs backwards.
    stateTime_ += static_cast<double>(frame) * std::max(speed, 0.0f) * std::max(state.speed, 0.0f);
    // Cleared before the events fire, because a receiver that calls Play sets the flag again for
    // the new state.
    const bool includeStart = std::exchange(atStateStart_, false);
    const std::uint32_t entry = entries_;
    FireEvents(state.clip, previous, stateTime_, includeStart);
    if (!Bound()) return;
    // If a receiver entered a state, the times above belong to the old one, so no transition is
    // sought this frame.
    if (entries_ == entry)
        if (const AnimatorTransition* t = FindTransition(NormalizedAt(previous), NormalizedAt(stateTime_))) {
            // Taking the transition uses up the triggers it tested; bool parameters keep their
            // values.
            for (const AnimatorCondition& c : t->conditions)
                if (bound_->parameters[c.parameterIndex].type == AnimatorParameter::Type::Trigger)
                    values_[c.parameterIndex] = 0;
            EnterState(t->toIndex, 0);
        }
    // Looks the state up again, as it may have changed above. A state just entered shows its first
    // frame now, while its start events wait for the next Update.
    Apply(bound_->states[state_].clip);
}

HENSTORM_REGISTER_COMPONENT(Animator, [](ComponentDeclaration<Animator>& d) {
    d.Enum<Animator::UpdateMode>(
        {{"Normal", Animator::UpdateMode::Normal}, {"UnscaledTime", Animator::UpdateMode::UnscaledTime}});
    d.Field("controller", &Animator::controller);
    d.Field("speed", &Animator::speed);
    d.Field("updateMode", &Animator::updateMode);
    d.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
});

}  // namespace henstorm
