#pragma once

#include "platform/base/Vector3.h"

namespace henstorm {

class GameObject;
class Prefab;

/// The game's entry to the object pool of the current world (see `ObjectPool`). In a world without an
/// `ObjectPool` module every template behaves as one not kept for reuse. Main thread.
class Pool {
public:
    /// An instance of `prefab` at a world position and z rotation (degrees); nullptr if it cannot be built.
    static GameObject* Spawn(const Prefab& prefab, Vector3 position, float rotationZ = 0);
    /// Hands an instance back: parked for reuse or destroyed at the end of the frame. nullptr is ignored.
    static void Release(GameObject* object);
};

}  // namespace henstorm
