#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/engine/Log.h"

namespace henstorm {

/// A long-lived framework manager (`OrrinCoreManager`, `AdsManager`, ...): the first T to wake becomes
/// `Instance()`, its object survives scene loads, and its `Initialization()` runs. A later T switches its
/// own object off at once (so neither it nor the duplicate managers under it run a single callback more)
/// and destroys it at the end of the frame, without `Initialization()`. When the registered one goes it
/// logs, runs `Destroy()` and clears the registration. `Instance()` never searches or creates. Derived
/// classes use `Initialization()` and `Destroy()` in place of `Awake` and `OnDestroy`. Main thread.
template <class T>
class SingletonMonoDontDestroy : public Behaviour {
public:
    static T* Instance() { return instance_; }

    void Awake() final {
        if (!instance_.ClaimLongLived(Self())) {
            gameObject().SetActive(false);
            return;
        }
        Initialization();
    }
    void OnDestroy() final {
        if (instance_ != &Self()) return;
        Log::Info("Orrin_LOG OnDestroy " + gameObject().name());
        Destroy();
        instance_.Release(Self());
    }

protected:
    virtual void Initialization() {}
    virtual void Destroy() {}

private:
    T& Self() { return static_cast<T&>(*this); }
    static inline InstanceSlot<T> instance_;
};

}  // namespace henstorm
