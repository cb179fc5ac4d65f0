#include "gameplay/BulletDuoiPlayer.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void BulletDuoiPlayer::OnEnable() {}
void BulletDuoiPlayer::Start() {}
void BulletDuoiPlayer::Update() {}
void BulletDuoiPlayer::OnTriggerEnter2D(Collider2D&) {}

HENSTORM_REGISTER_COMPONENT(BulletDuoiPlayer, [](ComponentDeclaration<BulletDuoiPlayer>& d) {
    d.Field("speed", &BulletDuoiPlayer::speed);
    d.Field("timeDieBullet", &BulletDuoiPlayer::timeDieBullet);
    d.Field("EF_PlayerDie", &BulletDuoiPlayer::EF_PlayerDie);
});

}  // namespace henstorm
