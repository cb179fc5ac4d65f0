#include "gameplay/Player.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

Player* Player::instance = nullptr;

void Player::Awake() {}
void Player::Start() {}
void Player::Update() {}
void Player::OnDestroy() {
    if (instance == this) instance = nullptr;
}
void Player::OnMouseDrag() {}
void Player::OnTriggerEnter2D(Collider2D&) {}
void Player::ChangeStypeGun(int) {}
void Player::UplevelGun() {}
void Player::TakePowerBullet() {}
void Player::HoldPlayer() {}
void Player::RealeashPlayer() {}
Routine Player::RandomMoreCoin(ObjectRef) { co_return; }

HENSTORM_REGISTER_COMPONENT(Player, [](ComponentDeclaration<Player>& d) {
    d.Field("EF_TakeItem", &Player::EF_TakeItem);
    d.Field("CoinTemplate", &Player::CoinTemplate);
    d.Field("CoinTemplateEffect", &Player::CoinTemplateEffect);
    d.Field("numberStypeLast", &Player::numberStypeLast);
    d.Field("valuegun", &Player::valuegun);
    d.Field("StypeGun", &Player::StypeGun);
    d.Field("FlyPower", &Player::FlyPower);
    d.Field("SaveZone", &Player::SaveZone);
    d.Field("saveZone", &Player::saveZone);
    d.Field("Power", &Player::Power);
    d.Field("timePower", &Player::timePower);
    d.Field("PauseObj", &Player::PauseObj);
    d.Method("ChangeStypeGun", &Player::ChangeStypeGun);
    d.Method("UplevelGun", &Player::UplevelGun);
    d.Method("TakePowerBullet", &Player::TakePowerBullet);
    d.Method("HoldPlayer", &Player::HoldPlayer);
    d.Method("RealeashPlayer", &Player::RealeashPlayer);
});

}  // namespace henstorm
