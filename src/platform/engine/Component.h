#pragma once

#include "platform/engine/Object.h"

namespace henstorm {

class GameObject;
class Transform;

/// Anything attached to a game object. Owned by the object; lives and dies with it.
class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
};

}  // namespace henstorm
