#pragma once

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/InstanceSlot.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

/// A component that registers itself as `Instance()` when it wakes and none is registered, and then runs
/// `Initialization()`; a second T stays alive unregistered and does not. `Instance()` never searches or
/// creates: before the first T wakes it is nullptr. Derived classes use `Initialization()` and
/// `Destroy()` (run for the registered one when it goes) in place of `Awake` and `OnDestroy`. Main thread.
template <class T>
class ManualSingletonMono : public Behaviour {
public:
    static T* Instance() { return instance_; }

    /// The editor's reset action: names the object after the type.
    void Reset() {
        const ComponentType* type = ComponentRegistry::Find<T>();
        if (type) gameObject().SetName(type->name());
    }

    void Awake() final {
        if (instance_.Claim(Self())) Initialization();
    }
    void OnDestroy() final {
        if (instance_ != &Self()) return;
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
