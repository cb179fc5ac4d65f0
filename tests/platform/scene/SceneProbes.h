/*
 * Holds plain data members of many kinds, from scalars and text to references, assets, lists and
 * method calls. ProbeTarget's methods leave a trace in its fields, and ProbeBehaviour notes during
 * Awake whether its target was already set.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/AudioClip.h"
#include "platform/base/Color.h"
#include "platform/base/Sprite.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/scene/MethodCall.h"
#include "platform/scene/Prefab.h"

namespace henstorm::test {

// Component and record types registered only in the test binary, one of every field kind.

enum class ProbeKind { Small, Large };

struct ProbeWave {
    int count = 0;
    std::vector<float> delays;
    ProbeKind kind = ProbeKind::Small;
};

class ProbeTarget : public Behaviour {
public:
    std::string label;
    int presses = 0;
    float lastFloat = 0;

    void Press() { ++presses; }
    // Shares the counter with Press, so one Press followed by Add(3) leaves presses at 4.
    void Add(int n) { presses += n; }
    void SetScale(float f) { lastFloat = f; }
    void SetLabel(const std::string& text) { label = text; }
};

class ProbeBehaviour : public Behaviour {
public:
    int count = 0;
    float speed = 0;
    double precise = 0;
    bool flag = false;
    std::string title;
    ProbeKind kind = ProbeKind::Small;
    ProbeKind kindByNumber = ProbeKind::Small;
    Vector2 offset;
    Vector3 point;
    Color tint;
    ObjectRef other;
    // The class deletes none of its raw pointers, so whatever they point at must be owned
    // elsewhere.
    GameObject* otherRaw = nullptr;
    ComponentRef<ProbeTarget> target;
    ProbeTarget* targetRaw = nullptr;
    const Prefab* spawn = nullptr;
    const Sprite* sprite = nullptr;
    const AudioClip* clip = nullptr;
    std::vector<int> numbers;
    std::vector<ObjectRef> objects;
    std::vector<ProbeWave> waves;
    std::vector<MethodCall> onClick;

    bool targetWiredAtAwake = false;
    // Takes a snapshot: a target that is filled in after Awake leaves the flag false.
    void Awake() override { targetWiredAtAwake = static_cast<bool>(target); }
};

}  // namespace henstorm::test
