/*
 * Drops a pickup along a straight line and applies its effect when the ship touches it. OnEnable
 * rearms the fall, the first Update measures it, and later frames derive the position from elapsed
 * time. The item goes back to the pool either at the bottom edge or on being taken.
 */
#include "gameplay/MoveItem.h"

#include "gameplay/LinearFlight.h"
#include "gameplay/Player.h"
#include "meta/FXSound.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
constexpr int kLastGunType = 2;
constexpr int kUpgrade = 3;
constexpr int kPowerUp = 4;
}  // namespace

void MoveItem::OnEnable() { begun_ = false; }

void MoveItem::Update() {
    // Measured here and not in OnEnable, so whoever drops the item can still set both end points
    // after enabling it. A reused item would otherwise keep the old start time.
    if (!begun_) {
        begun_ = true;
        startTime = Time::time();
        distance = Vector3::Distance(startPosition, targetPosition);
    }
    const Vector3 position =
        LinearFlight::PositionAt(startPosition, targetPosition, distance, startTime, speed, Time::time());
    transform().SetPosition(position);
    // At the bottom edge too: the shop's delivery ends exactly there and would otherwise never go.
    if (position.y <= kBottomY) Pool::Release(&gameObject());
}

void MoveItem::OnTriggerEnter2D(Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (EF_TakeItem) Pool::Spawn(*EF_TakeItem, other.transform().position());
    if (FXSound::THIS) FXSound::PlayOneShot(FXSound::THIS->PlayerGetItem);
    ApplyToShip();
    Pool::Release(&gameObject());
}

void MoveItem::ApplyToShip() const {
    Player* ship = Player::instance;
    // Without a live ship the effect is lost, yet the caller still releases the item. A valueItem
    // such as -1 or 5 matches no branch and changes nothing.
    if (!ship) return;
    if (valueItem >= 0 && valueItem <= kLastGunType)
        ship->ChangeStypeGun(valueItem);
    else if (valueItem == kUpgrade)
        ship->UplevelGun();
    else if (valueItem == kPowerUp)
        ship->TakePowerBullet();
}

HENSTORM_REGISTER_COMPONENT(MoveItem, [](ComponentDeclaration<MoveItem>& d) {
    d.Field("speed", &MoveItem::speed);
    d.Field("valueItem", &MoveItem::valueItem);
    d.Field("EF_TakeItem", &MoveItem::EF_TakeItem);
});

}  // namespace henstorm
