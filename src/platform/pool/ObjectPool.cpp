/*
 * Lends out prefab instances and takes them back, keeping those whose template was listed at
 * construction. Each listed template has a bucket, and the marker component on an instance carries
 * that bucket's index, so a release needs no name lookup. Spawning pops a parked instance or
 * builds a new one; releasing parks it again, or destroys it when it has no bucket. The indexes
 * stay valid because the bucket list is filled in the constructor and keeps its size from then on.
 */
#include "platform/pool/ObjectPool.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/World.h"
#include "platform/pool/PooledInstance.h"
#include "platform/scene/Prefab.h"
#include "platform/scene/PrefabLibrary.h"

namespace henstorm {
namespace {
constexpr std::size_t kMinimumReserve = 16;
}  // namespace

ObjectPool::ObjectPool(World& world, std::vector<PoolEntry> reuse) : world_(world) {
    for (PoolEntry& entry : reuse) {
        // A template listed twice shares one bucket with the larger count: entries of 10 and 40
        // give 40, not 50.
        if (std::uint32_t known = BucketOf(entry.templateName); known != PooledInstance::kNotReused) {
            buckets_[known].prewarm = std::max(buckets_[known].prewarm, entry.prewarm);
            continue;
        }
        Bucket& bucket = buckets_.emplace_back();
        bucket.templateName = std::move(entry.templateName);
        bucket.prewarm = entry.prewarm;
    }
    // Runs after the merging above, so it sees the final counts: a pre-warm of 4 still reserves 16
    // places, one of 40 reserves 40.
    for (Bucket& bucket : buckets_)
        bucket.parked.reserve(std::max(kMinimumReserve, static_cast<std::size_t>(bucket.prewarm)));
}

std::uint32_t ObjectPool::BucketOf(std::string_view templateName) const {
    for (std::size_t i = 0; i < buckets_.size(); ++i)
        if (buckets_[i].templateName == templateName) return static_cast<std::uint32_t>(i);
    return PooledInstance::kNotReused;
}

bool ObjectPool::Reuses(std::string_view templateName) const {
    return BucketOf(templateName) != PooledInstance::kNotReused;
}

std::size_t ObjectPool::ParkedCount(std::string_view templateName) const {
    std::uint32_t index = BucketOf(templateName);
    if (index == PooledInstance::kNotReused) return 0;
    const auto& parked = buckets_[index].parked;
    // A parked ref reads empty once its object is gone, so the list's size could overstate what is
    // left.
    return static_cast<std::size_t>(std::count_if(parked.begin(), parked.end(),
                                                  [](const ObjectRef& ref) { return ref.Get() != nullptr; }));
}

void ObjectPool::Prewarm(PrefabLibrary& library) {
    for (std::size_t i = 0; i < buckets_.size(); ++i) {
        Bucket& bucket = buckets_[i];
        if (bucket.prewarm == 0) continue;
        std::string error;
        const Prefab* prefab = library.Load(bucket.templateName, &error);
        if (!prefab) {
            Log::Error("Pool: cannot pre-warm '" + bucket.templateName + "': " + error);
            continue;
        }
        // Starts from the live parked instances, so a repeated call only tops up: with 37 of 40
        // parked it builds three.
        for (auto n = ParkedCount(bucket.templateName); n < static_cast<std::size_t>(bucket.prewarm); ++n) {
            GameObject* object = Build(*prefab, {}, 0, &ParkingRoot(), static_cast<std::uint32_t>(i));
            if (!object) break;  // the template does not build; Prefab logged why
            object->GetComponent<PooledInstance>()->parked = true;
            bucket.parked.push_back(object);
        }
    }
}

GameObject* ObjectPool::Spawn(const Prefab& prefab, Vector3 position, float rotationZ) {
    std::uint32_t index = BucketOf(prefab.name());
    if (index != PooledInstance::kNotReused) {
        if (GameObject* object = Unpark(buckets_[index])) {
            // Cleared before activation, so a release from the instance's own OnEnable is not
            // mistaken for a second one. The new pose is also set first, for OnEnable to see.
            object->GetComponent<PooledInstance>()->parked = false;
            object->transform().SetParent(nullptr, false);
            object->transform().SetPosition(position);
            object->transform().SetRotationZ(rotationZ);
            if (prefab.rootActive()) object->SetActive(true);
            return object;
        }
    }
    // For a template without a bucket the index is kNotReused, which later tells Release to
    // destroy the instance.
    GameObject* object = Build(prefab, position, rotationZ, nullptr, index);
    if (object && prefab.rootActive()) object->SetActive(true);
    return object;
}

void ObjectPool::Release(GameObject* object) {
    if (!object) return;
    auto* marker = object->GetComponent<PooledInstance>();
    if (!marker || marker->owner != this) {
        Log::Warning("Pool: '" + object->name() + "' was not spawned by this pool; destroying it");
        object->world().Destroy(*object);
        return;
    }
    assert(!marker->parked && "pooled instance released twice");
    if (marker->parked || object->destroyRequested()) {
        Log::Warning("Pool: '" + object->name() + "' was already released");
        return;
    }
    // Must come before Park, which uses the marker's bucket as an index without checking it.
    if (marker->bucket == PooledInstance::kNotReused) {
        world_.Destroy(*object);
        return;
    }
    Park(*object, *marker);
}

GameObject* ObjectPool::Unpark(Bucket& bucket) {
    // Takes the most recently parked instance first and drops refs whose object is gone or about
    // to be destroyed.
    while (!bucket.parked.empty()) {
        GameObject* object = bucket.parked.back().Get();
        bucket.parked.pop_back();
        if (object && !object->destroyRequested()) return object;
    }
    return nullptr;
}

GameObject* ObjectPool::Build(const Prefab& prefab, Vector3 position, float rotationZ, GameObject* parent,
                              std::uint32_t bucket) {
    GameObject* object = prefab.InstantiateInactive(world_, position, rotationZ, parent);
    // Added while the instance is still inactive, so a release during its first activation already
    // finds the marker.
    if (object) object->AddComponent<PooledInstance>(*this, bucket);
    return object;
}

void ObjectPool::Park(GameObject& object, PooledInstance& marker) {
    marker.parked = true;  // first, so a release from its own OnDisable is seen as a second one
    object.SetActive(false);
    if (object.destroyRequested()) return;  // destroyed from OnDisable: let the queued destroy run
    // Must precede the push below: a ref stored before the handles are renewed would read empty,
    // and the instance could not be reused.
    Retire(world_, object);
    object.transform().SetParent(&ParkingRoot().transform(), false);
    buckets_[marker.bucket].parked.push_back(&object);
}

void ObjectPool::Retire(World& world, GameObject& object) {
    static_cast<Object&>(object).RenewHandle();
    for (const auto& component : object.components()) {
        if (auto* behaviour = component->AsBehaviour()) world.CancelInvokes(*behaviour, {});
        static_cast<Object&>(*component).RenewHandle();
    }
    for (Transform* child : object.transform().children())
        if (!child->gameObject().destroyRequested())
            Retire(world, child->gameObject());  // keep its queued destroy
}

GameObject& ObjectPool::ParkingRoot() {
    // Created on first need, and again if the earlier root was destroyed, since its ref then reads
    // empty.
    if (GameObject* root = parkingRoot_.Get()) return *root;
    GameObject& root = world_.CreateObject("[Pool]", nullptr, false);
    world_.DontDestroyOnLoad(root);
    parkingRoot_ = root;
    return root;
}

}  // namespace henstorm
