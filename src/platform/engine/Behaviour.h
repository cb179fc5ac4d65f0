#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class Collider2D;

/// Which per-frame callbacks a behaviour type overrides; the world only lists a behaviour for those.
enum CallbackFlags : std::uint8_t {
    kCallsUpdate = 1,
    kCallsFixedUpdate = 2,
    kCallsLateUpdate = 4,
};

/// A component with the engine's lifecycle callbacks, routines and delayed method calls.
///
/// Order (see docs/engine.md): when an object becomes active in the hierarchy its subtree is walked
/// parent first; each behaviour gets `Awake` once (enabled or not) and then `OnEnable` if enabled.
/// `Start` runs once before its first `Update`. Deactivation walks children first with `OnDisable`
/// and stops the subtree's routines. Destruction (end of frame) runs `OnDisable` then `OnDestroy`.
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    /// Enabling or disabling runs `OnEnable` / `OnDisable` when the object is active in the hierarchy.
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// Once per overlap start with a trigger, after the physics step.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// Every frame while the current press started on this object's collider.
    virtual void OnMouseDrag() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Starts a routine on this behaviour; its first step runs inside this call. Stops with the object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    /// Calls the registered method `method` of this behaviour after `delaySeconds` of game time.
    void Invoke(std::string_view method, float delaySeconds);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;

    template <class T>
    static constexpr std::uint8_t CallbackFlagsOf() {
        std::uint8_t flags = 0;
        if constexpr (!std::is_same_v<decltype(&T::Update), decltype(&Behaviour::Update)>)
            flags |= kCallsUpdate;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), decltype(&Behaviour::FixedUpdate)>)
            flags |= kCallsFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), decltype(&Behaviour::LateUpdate)>)
            flags |= kCallsLateUpdate;
        return flags;
    }

protected:
    Behaviour() : Component(this) {}

private:
    friend class GameObject;
    friend class World;
    friend class RoutineScheduler;

    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not: registered with the world
    std::uint8_t callbackFlags_ = 0;
    std::uint32_t updateSlot_ = 0, fixedSlot_ = 0, lateSlot_ = 0;
    std::uint32_t firstRoutine_ = 0;  // intrusive list of this behaviour's routines
};

}  // namespace henstorm
