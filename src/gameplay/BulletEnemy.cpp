#include "gameplay/BulletEnemy.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void BulletEnemy::PlayParticle() {}
void BulletEnemy::OnEnable() {}
void BulletEnemy::Update() {}
void BulletEnemy::OnTriggerEnter2D(Collider2D&) {}
void BulletEnemy::BeginFlight() {}

HENSTORM_REGISTER_COMPONENT(BulletEnemy, [](ComponentDeclaration<BulletEnemy>& d) {
    d.Field("speed", &BulletEnemy::speed);
    d.Field("Template_BulletDestroy", &BulletEnemy::Template_BulletDestroy);
    d.Field("EF_PlayerDie", &BulletEnemy::EF_PlayerDie);
    d.Method("PlayParticle", &BulletEnemy::PlayParticle);
});

}  // namespace henstorm
