/*
 * Stores only a handle and resolves it on each use, so a destroyed object is never dereferenced.
 */
#include "platform/engine/ObjectRef.h"

#include "platform/engine/GameObject.h"

namespace henstorm {

ObjectRef::ObjectRef(const GameObject* object) : handle_(object ? object->handle() : Handle{}) {}

// The cast is unchecked; it holds because the constructor accepts only game objects.
GameObject* ObjectRef::Get() const { return static_cast<GameObject*>(Object::Resolve(handle_)); }

void ObjectRef::SetActive(bool active) const {
    if (GameObject* object = Get()) object->SetActive(active);
}

}  // namespace henstorm
