/*
 * Flies an enemy bullet along a fixed line and passes its contacts to ShipStrike. OnEnable marks
 * the flight as not begun, and the first Update then takes the start time and length through
 * BeginFlight before moving. The position is worked out from the start and the clock, so both
 * endpoints must be set before that first Update.
 */
#include "gameplay/BulletEnemy.h"

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/LinearFlight.h"
#include "gameplay/ManagerLookup.h"
#include "gameplay/ShipStrike.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
constexpr float kBottomY = -5.5f;
constexpr float kSideX = 3.4f;
}  // namespace

void BulletEnemy::OnEnable() { begun_ = false; }

void BulletEnemy::BeginFlight() {
    begun_ = true;
    startTime = Time::time();
    distance = Vector3::Distance(startPosition, targetPosition);
    gameManager = GameManagerBehavior::Find();
}

void BulletEnemy::Update() {
    if (!begun_) BeginFlight();
    const Vector3 position =
        LinearFlight::PositionAt(startPosition, targetPosition, distance, startTime, speed, Time::time());
    transform().SetPosition(position);
    // There is no upper limit, so a bullet may start or travel above the screen until it reaches
    // its target or a side.
    if (position == targetPosition || position.y < kBottomY || position.x < -kSideX || position.x > kSideX)
        Pool::Release(&gameObject());
}

void BulletEnemy::PlayParticle() {
    if (!Template_BulletDestroy) return;
    GameObject* burst = Pool::Spawn(*Template_BulletDestroy, targetPosition);
    if (!burst) return;
    // A burst that is not playing goes straight back to the pool; one that is playing stays out.
    if (auto* particles = burst->GetComponent<ParticleSystem>(); particles && particles->isStopped())
        Pool::Release(burst);
}

void BulletEnemy::OnTriggerEnter2D(Collider2D& other) {
    // A contact can come before BeginFlight has found the manager, so the reference goes through
    // ManagerLookup here. The bullet is released only when the strike counts.
    if (ShipStrike::StrikeWhileRunning(other, ManagerLookup::Resolve(gameManager),
                                       {.explosion = EF_PlayerDie, .stopAudio = true}))
        Pool::Release(&gameObject());
}

HENSTORM_REGISTER_COMPONENT(BulletEnemy, [](ComponentDeclaration<BulletEnemy>& d) {
    d.Field("speed", &BulletEnemy::speed);
    d.Field("Template_BulletDestroy", &BulletEnemy::Template_BulletDestroy);
    d.Field("EF_PlayerDie", &BulletEnemy::EF_PlayerDie);
    d.Method("PlayParticle", &BulletEnemy::PlayParticle);
});

}  // namespace henstorm
