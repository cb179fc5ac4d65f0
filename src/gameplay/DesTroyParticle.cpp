/*
 * Plays a particle burst whenever its object is enabled, polls it each frame, then spawns the
 * follow-up effects and returns the object to the pool.
 */
#include "gameplay/DesTroyParticle.h"

#include <algorithm>

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

void DesTroyParticle::Awake() { p = gameObject().GetComponent<ParticleSystem>(); }

void DesTroyParticle::OnEnable() {
    if (ParticleSystem* particles = p.Get()) particles->Play();
}

void DesTroyParticle::Update() {
    // A missing particle system counts as finished, so such an object chains and is released on
    // its first update.
    if (ParticleSystem* particles = p.Get(); particles && !particles->isStopped()) return;
    // The shorter list decides: three templates with two places give at most two effects.
    const std::size_t chained = std::min(particle.size(), place.size());
    for (std::size_t i = 0; i < chained; ++i)
        if (particle[i]) Pool::Spawn(*particle[i], place[i]);
    Pool::Release(&gameObject());
}

void DesTroyParticle::Destroy() { Pool::Release(&gameObject()); }

HENSTORM_REGISTER_COMPONENT(DesTroyParticle, [](ComponentDeclaration<DesTroyParticle>& d) {
    d.Field("particle", &DesTroyParticle::particle);
    d.Field("place", &DesTroyParticle::place);
    d.Method("Destroy", &DesTroyParticle::Destroy);
});

}  // namespace henstorm
