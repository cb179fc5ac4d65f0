#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/ObjectRef.h"
#include "platform/pool/PoolEntry.h"

namespace henstorm {

class GameObject;
class PooledInstance;
class Prefab;
class PrefabLibrary;
class World;

/// The object pool of one world (add it with `World::AddModule`; `Pool` is its facade).
///
/// Templates named in the reuse list are kept: a released instance is deactivated at once (its
/// `OnDisable` runs, its routines and pending invokes stop), gets fresh handles for itself, its
/// children and every component (so refs from its earlier life read empty) and is parked under one
/// hidden, inactive, long-lived root, so parked instances survive scene loads. The next spawn of the
/// template takes it back with its component state as it was, places it and activates it (its
/// `OnEnable` runs again; `Awake` and `Start` do not). Other templates are instantiated on spawn and
/// destroyed (end of frame) on release. Instances in use are ordinary scene roots: a scene load
/// destroys them. Main thread; spawning and releasing from inside callbacks is fine.
class ObjectPool : public EngineModule {
public:
    /// A pool for `world` keeping the templates in `reuse` (usually `PoolConfig::Load` of pool.json).
    ObjectPool(World& world, std::vector<PoolEntry> reuse);

    /// Builds inactive, parked instances until each entry has its pre-warm count, taking the templates
    /// from `library` (read on first use); templates that do not load are logged and skipped.
    void Prewarm(PrefabLibrary& library);

    /// An active instance of `prefab` (inactive if the template's root is) at a world position and z
    /// rotation in degrees; a parked one when the template is kept for reuse. nullptr (logged) if the
    /// template cannot be built. The pointer is valid for the current call only.
    GameObject* Spawn(const Prefab& prefab, Vector3 position, float rotationZ = 0);
    /// Parks or destroys an instance this pool spawned. Anything else is destroyed with a warning; a
    /// second release of the same instance is ignored with a warning (and asserts in debug builds).
    /// nullptr is ignored.
    void Release(GameObject* object);

    /// True when instances of `templateName` are kept for reuse.
    bool Reuses(std::string_view templateName) const;
    /// Instances of `templateName` parked and ready for reuse.
    std::size_t ParkedCount(std::string_view templateName) const;

private:
    struct Bucket {
        std::string templateName;
        int prewarm = 0;
        std::vector<ObjectRef>
            parked;  // reserved up front: steady-state spawns and releases allocate nothing
    };

    /// Index into `buckets_`, or `PooledInstance::kNotReused`.
    std::uint32_t BucketOf(std::string_view templateName) const;
    GameObject* Unpark(Bucket& bucket);
    GameObject* Build(const Prefab& prefab, Vector3 position, float rotationZ, GameObject* parent,
                      std::uint32_t bucket);
    void Park(GameObject& object, PooledInstance& marker);
    GameObject& ParkingRoot();
    static void Retire(World& world, GameObject& object);

    World& world_;
    std::vector<Bucket> buckets_;
    ObjectRef parkingRoot_;
};

}  // namespace henstorm
