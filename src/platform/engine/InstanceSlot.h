#pragma once

#include "platform/engine/ClassStatics.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

/// The one way a component type keeps its class-level single instance (`Music::THIS`,
/// `OrrinCoreManager::Instance()`): a generation-checked reference, so a destroyed instance reads as
/// empty, registered with `ClassStatics` so every test starts without one. Main thread.
template <class T>
class InstanceSlot {
public:
    InstanceSlot() {
        ClassStatics::Register([this] { held_ = {}; });
    }
    InstanceSlot(const InstanceSlot&) = delete;
    InstanceSlot& operator=(const InstanceSlot&) = delete;

    /// The instance, or nullptr. For the current call only.
    T* Get() const { return held_.Get(); }
    operator T*() const { return Get(); }  // NOLINT: reads like the pointer it stands for
    T* operator->() const { return Get(); }

    /// Makes `instance` (may be null) the instance, whatever was held: scene-level instances that
    /// every new scene sets again (`Player::instance`).
    InstanceSlot& operator=(T* instance) {
        held_ = instance;
        return *this;
    }

    /// Makes `self` the instance when none is held. True when `self` is the instance now.
    bool Claim(T& self) {
        if (!Get()) held_ = &self;
        return Get() == &self;
    }

    /// The long-lived rule: the first claimant becomes the instance and its object survives scene loads;
    /// a later one asks for its own object's destruction (at the end of the frame) and gets false.
    bool ClaimLongLived(T& self) {
        if (Claim(self)) {
            GameObject::DontDestroyOnLoad(&self.gameObject());
            return true;
        }
        GameObject::Destroy(&self.gameObject());
        return false;
    }

    /// Lets go of `self` if it is the instance; call from its `OnDestroy`.
    void Release(const T& self) {
        if (Get() == &self) held_ = {};
    }

private:
    ComponentRef<T> held_;
};

}  // namespace henstorm
