#pragma once

#include "platform/engine/Object.h"

namespace henstorm {

class Behaviour;
class GameObject;
class Transform;

/// Anything attached to a game object. Owned by the object; lives and dies with it.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    /// This component as a behaviour, or nullptr: what a dynamic_cast would give, for the frame loop.
    Behaviour* AsBehaviour() const { return behaviour_; }

protected:
    Component() = default;
    explicit Component(Behaviour* self) : behaviour_(self) {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    Behaviour* behaviour_ = nullptr;
};

}  // namespace henstorm
