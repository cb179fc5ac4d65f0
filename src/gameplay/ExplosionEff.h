#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"

namespace henstorm {

class CircleCollider2D;
class ParticleSystem;

/// A growing explosion circle: `Play` starts the particles and grows the collider on physics steps up to
/// `RadiusMaximum`, then switches it off; the object is destroyed 5 s of real time after `Play`.
class ExplosionEff : public Behaviour {
public:
    /// Radius added per physics step, local units.
    static constexpr float kGrowthPerStep = 0.15f;
    /// Real-time seconds from `Play` to the object's destruction.
    static constexpr float kLifetimeSeconds = 5.0f;

    /// The explosion's particles.
    ComponentRef<ParticleSystem> parobj;
    /// The circle is growing.
    bool playing = false;
    /// Radius at which the circle stops and its collider is switched off.
    float RadiusMaximum = 0;
    /// The growing circle.
    ComponentRef<CircleCollider2D> circleCollider2D;

    /// Starts the explosion; called by an animation or scene event.
    void Play();

    /// Grows the circle while playing; keeps its collider off otherwise.
    void FixedUpdate() override;

private:
    Routine DestroyAfterLifetime();
};

}  // namespace henstorm
