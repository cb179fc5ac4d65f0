#include "gameplay/ExplosionEff.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void ExplosionEff::Play() {}
void ExplosionEff::FixedUpdate() {}
Routine ExplosionEff::DestroyAfterLifetime() { co_return; }

HENSTORM_REGISTER_COMPONENT(ExplosionEff, [](ComponentDeclaration<ExplosionEff>& d) {
    d.Field("parobj", &ExplosionEff::parobj);
    d.Field("RadiusMaximum", &ExplosionEff::RadiusMaximum);
    d.Field("circleCollider2D", &ExplosionEff::circleCollider2D);
    d.Method("Play", &ExplosionEff::Play);
});

}  // namespace henstorm
