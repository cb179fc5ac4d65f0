#pragma once

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"

namespace henstorm {

class ParticleSystem;
class Prefab;

/// A particle burst that chains: once its own particles stop it spawns `particle[i]` at `place[i]`
/// and hands itself back to the pool.
class DesTroyParticle : public Behaviour {
public:
    /// Its own particle system, taken when it is created.
    ComponentRef<ParticleSystem> p;
    /// The effects spawned when the burst is over, in order.
    std::vector<const Prefab*> particle;
    /// World position of each effect, one per template.
    std::vector<Vector3> place;

    /// Releases its own object to the pool; called by an animation event.
    void Destroy();

    /// Takes its particle system.
    void Awake() override;
    /// Plays the burst, on creation and on every reuse.
    void OnEnable() override;
    /// Chains and releases itself once the burst has stopped.
    void Update() override;
};

}  // namespace henstorm
