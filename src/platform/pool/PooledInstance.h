#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace henstorm {

class ObjectPool;

/// Marks the root of an instance the pool spawned: which pool, which reuse list, and whether it is
/// parked. Added and read by `ObjectPool` only; lives as long as the instance.
class PooledInstance final : public Component {
public:
    /// `bucket` value of instances whose template is not kept for reuse.
    static constexpr std::uint32_t kNotReused = ~std::uint32_t{0};

    PooledInstance(const ObjectPool& owner, std::uint32_t bucket) : owner(&owner), bucket(bucket) {}

    const ObjectPool* owner;
    std::uint32_t bucket;
    /// True while released and waiting for reuse; spawning clears it.
    bool parked = false;
};

}  // namespace henstorm
