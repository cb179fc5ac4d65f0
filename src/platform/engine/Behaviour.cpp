/*
 * Handles switching a behaviour on and off, and forwards routines and delayed calls to the world
 * that owns its object. enabled_ records what was asked for, while live_ tells whether the world
 * currently has the behaviour registered.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"

namespace henstorm {

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    GameObject& object = gameObject();
    // On an inactive object only the flag changes; no callback runs here.
    if (!object.activeInHierarchy()) return;
    if (enabled && !live_) {
        if (!awoken_) {
            // Set before the call so that a nested SetEnabled inside Awake cannot run Awake again.
            awoken_ = true;
            Awake();
        }
        // Awake may have disabled the behaviour, deactivated the object or already made it live,
        // so all three are checked again.
        if (enabled_ && object.activeInHierarchy() && !live_) object.world().EnableBehaviour(*this);
    } else if (!enabled && live_) {
        object.world().DisableBehaviour(*this);
    }
}

bool Behaviour::isActiveAndEnabled() const { return live_; }

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("StartRoutine: '" + gameObject().name() + "' is inactive; the routine does not run");
        // The caller gets a default handle and the routine is dropped, not queued for later
        // activation.
        return {};
    }
    return gameObject().world().routines().Start(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) { gameObject().world().routines().Stop(handle); }
void Behaviour::StopAllRoutines() { gameObject().world().routines().StopAll(*this); }

void Behaviour::Invoke(std::string_view method, float delaySeconds) {
    gameObject().world().ScheduleInvoke(*this, method, delaySeconds);
}
void Behaviour::CancelInvoke(std::string_view method) { gameObject().world().CancelInvokes(*this, method); }
void Behaviour::CancelInvoke() { gameObject().world().CancelInvokes(*this, {}); }
bool Behaviour::IsInvoking(std::string_view method) const {
    return gameObject().world().HasInvoke(*this, method);
}

}  // namespace henstorm
