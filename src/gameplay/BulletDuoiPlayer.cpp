/*
 * Steers an enemy bullet at the ship's current position every frame until its time is up or it
 * strikes. OnEnable restarts the age for a pooled bullet, Update ages, moves and turns it, and the
 * trigger leaves the outcome of a contact to ShipStrike.
 */
#include "gameplay/BulletDuoiPlayer.h"

#include <cmath>

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/ManagerLookup.h"
#include "gameplay/ShipStrike.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr float kRadiansToDegrees = 180.0f / 3.1415927f;
constexpr float kUpAxisOffset = 90.0f;  // the sprite's up axis, not its right axis, points at the ship
}  // namespace

void BulletDuoiPlayer::OnEnable() { timeCount = 0; }

void BulletDuoiPlayer::Start() { gameManager = GameManagerBehavior::Find(); }

void BulletDuoiPlayer::Update() {
    timeCount += Time::deltaTime();
    // Checked before moving, so an expired bullet takes no further step. A lifetime of 0 ends it
    // on its first Update.
    if (timeCount >= timeDieBullet) {
        Pool::Release(&gameObject());
        return;
    }
    GameObject* ship = GameObject::Find("Player");
    // Without a ship the bullet stays where it is but keeps ageing.
    if (!ship) return;
    endPosition = ship->transform().position();
    const Vector3 position =
        Vector3::MoveTowards(transform().position(), endPosition, speed * Time::deltaTime());
    transform().SetPosition(position);
    const float angle =
        std::atan2(endPosition.y - position.y, endPosition.x - position.x) * kRadiansToDegrees;
    // For a ship straight below, atan2 gives -90 degrees and the rotation becomes -180, which
    // turns the up axis downward.
    transform().SetRotationZ(angle - kUpAxisOffset);
}

void BulletDuoiPlayer::OnTriggerEnter2D(Collider2D& other) {
    if (ShipStrike::StrikeWhileRunning(other, ManagerLookup::Resolve(gameManager),
                                       {.explosion = EF_PlayerDie, .stopAudio = false}))
        Pool::Release(&gameObject());
}

HENSTORM_REGISTER_COMPONENT(BulletDuoiPlayer, [](ComponentDeclaration<BulletDuoiPlayer>& d) {
    d.Field("speed", &BulletDuoiPlayer::speed);
    d.Field("timeDieBullet", &BulletDuoiPlayer::timeDieBullet);
    d.Field("EF_PlayerDie", &BulletDuoiPlayer::EF_PlayerDie);
});

}  // namespace henstorm
