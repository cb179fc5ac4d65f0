/*
 * Forwards to the world's pool module if there is one, and otherwise instantiates and destroys
 * directly.
 */
#include "platform/pool/Pool.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

GameObject* Pool::Spawn(const Prefab& prefab, Vector3 position, float rotationZ) {
    World& world = World::Current();
    if (auto* pool = world.GetModule<ObjectPool>()) return pool->Spawn(prefab, position, rotationZ);
    return prefab.Instantiate(world, position, rotationZ);
}

void Pool::Release(GameObject* object) {
    if (!object) return;
    // Asks the object's own world, not the current one, so the instance returns where it lives.
    if (auto* pool = object->world().GetModule<ObjectPool>()) {
        pool->Release(object);
        return;
    }
    object->world().Destroy(*object);
}

}  // namespace henstorm
