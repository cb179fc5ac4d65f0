/*
 * Turns controller data that refers to states and parameters by name into data that can be run by
 * index. `Link` checks the names, then passes each state's clip to `LinkClip` and each transition
 * to `LinkTransition`, and sets `linked_` only when all of them succeed. A failing step returns
 * false with its message in `error`, and the caller puts its own location in front. Keys, events
 * and indices are changed in place and stay changed when a later step fails.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordType.h"

namespace henstorm {
namespace {

// Taking the message by value lets callers build it from `error` itself, as `Link` does when it
// puts a state's name before the text `LinkClip` left there.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

// The property's name for error messages, and the fewest numbers a key must give; `Complete`
// supplies defaults for what may be left out.
struct ValueShape {
    const char* name;
    int minCount;
};

ValueShape ShapeOf(AnimatedProperty property) {
    switch (property) {
        case AnimatedProperty::Position:
            return {"Position", 2};
        case AnimatedProperty::Scale:
            return {"Scale", 1};
        case AnimatedProperty::RotationZ:
            return {"RotationZ", 1};
        case AnimatedProperty::Color:
            return {"Color", 3};
        case AnimatedProperty::Active:
            return {"Active", 1};
    }
    // A property without a case above has to give all four values.
    return {"?", 4};
}

// Fills what a short key left out: a single scale is uniform, z and alpha take their usual defaults.
void Complete(AnimatedProperty property, AnimationKey& key) {
    auto& v = key.value;
    if (property == AnimatedProperty::Position && key.count < 3) v[2] = 0;
    if (property == AnimatedProperty::Scale) {
        // A scale key of {2} becomes {2, 2, 1}, while {2, 3} becomes {2, 3, 1}.
        if (key.count == 1) v[1] = v[0];
        if (key.count < 3) v[2] = 1;
    }
    if (property == AnimatedProperty::Color && key.count < 4) v[3] = 1;
    // Marks the key as full, so linking the same data again passes the count check and leaves the
    // values as they are.
    key.count = 4;
}

// Compares every pair once and reports the first name that has a later twin. The cost grows with
// the square of the list, paid only while linking.
template <class T>
bool HasDuplicateName(const std::vector<T>& items, std::string& duplicate) {
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = i + 1; j < items.size(); ++j)
            if (items[i].name == items[j].name) {
                duplicate = items[i].name;
                return true;
            }
    return false;
}

}  // namespace

// Linear search that returns the first match; names are unique once `Link` has checked them, so
// the index is then unambiguous.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

bool AnimatorController::Link(std::string& error) {
    // Cleared first, so a controller that linked before and fails now does not keep counting as
    // linked.
    linked_ = false;
    std::string duplicate;
    // Refused here so that index 0 exists when an empty `defaultState` falls back to it.
    if (states.empty()) return Fail(error, "the controller has no states");
    if (HasDuplicateName(states, duplicate))
        return Fail(error, "state '" + duplicate + "' is declared twice");
    if (HasDuplicateName(parameters, duplicate))
        return Fail(error, "parameter '" + duplicate + "' is declared twice");
    for (AnimatorState& state : states) {
        if (state.name.empty()) return Fail(error, "a state has no name");
        // The prefixes nest, giving for example "state 'Run': track 0 (Scale) has no keys".
        if (!LinkClip(state.clip, error)) return Fail(error, "state '" + state.name + "': " + error);
    }
    // Runs after the duplicate checks, so each name in a transition can resolve to one state or
    // parameter only.
    for (std::size_t i = 0; i < transitions.size(); ++i)
        if (!LinkTransition(transitions[i], error))
            return Fail(error, "transition " + std::to_string(i) + ": " + error);
    defaultStateIndex_ = defaultState.empty() ? 0 : FindState(defaultState);
    if (defaultStateIndex_ < 0) return Fail(error, "default state '" + defaultState + "' does not exist");
    linked_ = true;
    return true;
}

bool AnimatorController::LinkClip(AnimationClip& clip, std::string& error) {
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // negative lengths. Zero is accepted.
    if (!(clip.length >= 0)) return Fail(error, "clip length must be 0 or more");
    for (std::size_t t = 0; t < clip.tracks.size(); ++t) {
        AnimationTrack& track = clip.tracks[t];
        const ValueShape shape = ShapeOf(track.property);
        const std::string where = "track " + std::to_string(t) + " (" + shape.name + ")";
        if (track.keys.empty()) return Fail(error, where + " has no keys");
        for (std::size_t k = 0; k < track.keys.size(); ++k) {
            AnimationKey& key = track.keys[k];
            // Has to come before `Complete`, which sets the count to 4 and would hide a short key.
            if (key.count < shape.minCount)
                return Fail(error, where + " key " + std::to_string(k) + " needs at least " +
                                       std::to_string(shape.minCount) + " values");
            Complete(track.property, key);
        }
        // Sorting after the loop keeps the key numbers in error messages in the order of the data.
        // Being stable, it leaves keys with equal times in their given order.
        std::stable_sort(track.keys.begin(), track.keys.end(),
                         [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    }
    // Only an empty method name is caught here; whether a receiver has such a method is not
    // checked.
    for (const AnimationEvent& event : clip.events)
        if (event.method.empty()) return Fail(error, "an event has no method");
    // Events at the same time keep the order they were given in.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
}

bool AnimatorController::LinkTransition(AnimatorTransition& transition, std::string& error) {
    // -1 stands both for any state and for a failed search, so the next check looks at `from`
    // again to tell them apart.
    transition.fromIndex = transition.from.empty() ? -1 : FindState(transition.from);
    if (!transition.from.empty() && transition.fromIndex < 0)
        return Fail(error, "state '" + transition.from + "' does not exist");
    transition.toIndex = FindState(transition.to);
    if (transition.toIndex < 0) return Fail(error, "state '" + transition.to + "' does not exist");
    for (AnimatorCondition& condition : transition.conditions) {
        condition.parameterIndex = FindParameter(condition.parameter);
        if (condition.parameterIndex < 0)
            return Fail(error, "parameter '" + condition.parameter + "' does not exist");
    }
    return true;
}

HENSTORM_REGISTER_RECORD(AnimatorController, [](RecordDeclaration<AnimatorController>& d) {
    d.Field("parameters", &AnimatorController::parameters);
    d.Field("states", &AnimatorController::states);
    d.Field("transitions", &AnimatorController::transitions);
    d.Field("defaultState", &AnimatorController::defaultState);
});

}  // namespace henstorm
