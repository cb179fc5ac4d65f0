#include "gameplay/BulletBehavior.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void BulletBehavior::OnEnable() { flightSetUp_ = false; }
void BulletBehavior::Update() {}
void BulletBehavior::OnTriggerEnter2D(Collider2D&) {}

HENSTORM_REGISTER_COMPONENT(BulletBehavior, [](ComponentDeclaration<BulletBehavior>& d) {
    d.Field("speed", &BulletBehavior::speed);
    d.Field("damage", &BulletBehavior::damage);
    d.Field("startPosition", &BulletBehavior::startPosition);
    d.Field("targetPosition", &BulletBehavior::targetPosition);
    d.Field("BossDie_EF", &BulletBehavior::BossDie_EF);
    d.Field("CoinTemplate", &BulletBehavior::CoinTemplate);
    d.Field("CloverTemplate", &BulletBehavior::CloverTemplate);
});

}  // namespace henstorm
