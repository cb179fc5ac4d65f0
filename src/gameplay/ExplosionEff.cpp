/*
 * Drives an explosion's collider in three phases: Play switches it on, physics steps widen it to a
 * limit, and the step after that switches it off. A separate real-time routine started by Play
 * destroys the object, whatever state the circle is in.
 */
#include "gameplay/ExplosionEff.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void ExplosionEff::Play() {
    if (ParticleSystem* particles = parobj.Get()) {
        particles->Clear();
        particles->Play();
    }
    playing = true;
    if (CircleCollider2D* circle = circleCollider2D.Get()) circle->SetEnabled(true);
    StartRoutine(DestroyAfterLifetime());
}

void ExplosionEff::FixedUpdate() {
    CircleCollider2D* circle = circleCollider2D.Get();
    if (!circle) return;
    if (playing) {
        // The check comes before the growth, so the last step may overshoot: from 0 with a maximum
        // of 0.4 the radius goes 0.15, 0.30, 0.45, and the fourth step ends it.
        if (circle->radius < RadiusMaximum) {
            circle->radius += kGrowthPerStep;
        } else {
            circle->SetEnabled(false);
            playing = false;
        }
    }
    // Also covers a collider that the scene leaves enabled before Play.
    if (!playing && circle->enabled()) circle->SetEnabled(false);
}

Routine ExplosionEff::DestroyAfterLifetime() {
    // Real time: the explosion clears away even while the game is paused.
    co_await WaitSecondsRealtime(kLifetimeSeconds);
    GameObject::Destroy(&gameObject());
}

HENSTORM_REGISTER_COMPONENT(ExplosionEff, [](ComponentDeclaration<ExplosionEff>& d) {
    d.Field("parobj", &ExplosionEff::parobj);
    d.Field("RadiusMaximum", &ExplosionEff::RadiusMaximum);
    d.Field("circleCollider2D", &ExplosionEff::circleCollider2D);
    d.Method("Play", &ExplosionEff::Play);
});

}  // namespace henstorm
