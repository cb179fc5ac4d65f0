#pragma once

#include "platform/engine/Object.h"

namespace henstorm {

class GameObject;

/// A reference to a game object that may outlive it: reads as empty once the object is destroyed.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const GameObject* object);  // NOLINT: a ref is made from a pointer wherever one is stored
    ObjectRef(const GameObject& object) : ObjectRef(&object) {}  // NOLINT

    /// The live object or nullptr. Valid for the current call only.
    GameObject* Get() const;
    GameObject* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return handle_ == other.handle_; }
    Handle handle() const { return handle_; }
    /// Switches the live object on or off (`GameObject::SetActive`); nothing when it is gone.
    void SetActive(bool active) const;

private:
    Handle handle_;
};

/// A reference to a component of type T that may outlive it.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(const T* component) : handle_(component ? component->handle() : Handle{}) {}  // NOLINT

    T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const ComponentRef& other) const { return handle_ == other.handle_; }

private:
    Handle handle_;
};

}  // namespace henstorm
