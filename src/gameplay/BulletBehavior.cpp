/*
 * Flies a player bullet along a straight line and turns its first valid hit into damage, drops,
 * score and sound. Update and OnTriggerEnter2D both call SetUpFlight, so whichever runs first
 * after a spawn fixes the start time, flight length and lucky number. A hit goes by tag to
 * HitEnemy or HitBoss, which take off the damage and, once health is zero or less, pay out and
 * give the body back to the pool. The bullet itself is released after either one.
 */
#include "gameplay/BulletBehavior.h"

#include "gameplay/GameManagerBehavior.h"
#include "gameplay/HealthBar.h"
#include "gameplay/LinearFlight.h"
#include "gameplay/ManagerLookup.h"
#include "gameplay/MoveEnemy.h"
#include "gameplay/RandomBulletEnemy.h"
#include "gameplay/RandomPick.h"
#include "meta/FXSound.h"
#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/pool/Pool.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
// The play box a bullet may fly in.
constexpr float kTopEdge = 5.1f;
// Half the width of the box: x may run from -3.4 to 3.4. There is no lower limit, so a bullet
// flying down ends at its target or at a side.
constexpr float kSideEdge = 3.4f;
constexpr int kChicken = 1;
constexpr int kRock = 2;

void Spawn(const Prefab* prefab, Vector3 at) {
    if (prefab) Pool::Spawn(*prefab, at);
}

void RollItemDrop(Vector3 at) {
    // The drop table sits on the formation object, so without that object or its component a kill
    // drops no item.
    GameObject* house = GameObject::Find("ChickenHouse");
    if (auto* drops = house ? house->GetComponent<RandomBulletEnemy>() : nullptr) drops->RandonItem(at);
}

void PlayEnemyDeath(int kind) {
    const FXSound* sound = FXSound::THIS;
    if (!sound) return;
    // Kinds other than these two die without a sound.
    if (kind == kChicken) FXSound::PlayOneShot(RandomPick::From(sound->ChickenDie));
    if (kind == kRock) FXSound::PlayOneShot(sound->StoneDestruction);
}

void HideBossBar() {
    GameObject* bar = GameObject::FindWithTag("heathboss");
    if (!bar) return;
    // A bar with its own sprite stays active and just stops being drawn; one without is switched
    // off whole.
    if (auto* sprite = bar->GetComponent<SpriteRenderer>())
        sprite->SetEnabled(false);
    else
        bar->SetActive(false);
}
}  // namespace

void BulletBehavior::OnEnable() { flightSetUp_ = false; }

void BulletBehavior::Update() {
    SetUpFlight();
    const Vector3 at =
        LinearFlight::PositionAt(startPosition, targetPosition, distance, startTime, speed, Time::time());
    transform().SetPosition(at);
    if (at == targetPosition || at.y > kTopEdge || at.x < -kSideEdge || at.x > kSideEdge)
        Pool::Release(&gameObject());
}

void BulletBehavior::OnTriggerEnter2D(Collider2D& other) {
    SetUpFlight();  // a hit can come in the fixed step before the bullet's first frame
    // After the run ends, bullets pass through bodies and fly on. Without a manager the run counts
    // as still on.
    if (RunIsOver()) return;
    GameObject& body = other.gameObject();
    const bool enemy = body.CompareTag("enemy");
    if (!enemy && !body.CompareTag("boss")) return;
    MoveEnemy* target = body.GetComponent<MoveEnemy>();
    // A tagged body without MoveEnemy does not use up the bullet.
    if (!target) return;
    if (enemy)
        HitEnemy(*target);
    else
        HitBoss(*target);
    Pool::Release(&gameObject());
}

// Runs on the first frame after every spawn, so a reused bullet starts its new flight.
void BulletBehavior::SetUpFlight() {
    if (flightSetUp_) return;
    flightSetUp_ = true;
    RandomCheckLucky = Random::Range(20, 29);
    startTime = Time::time();
    distance = Vector3::Distance(startPosition, targetPosition);
    ManagerLookup::Resolve(gameManager);
}

void BulletBehavior::HitEnemy(MoveEnemy& enemy) {
    enemy.Heath -= damage;
    if (auto* flash = enemy.gameObject().GetComponentInChildren<Animator>()) flash->SetTrigger("Hit");
    if (enemy.Heath > 0) return;

    const Vector3 here = transform().position();
    GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    if (manager && manager->checklucky == RandomCheckLucky) {
        // Zero lies below the 20 to 29 range of lucky numbers, so no other bullet can match until
        // the count has climbed again.
        manager->checklucky = 0;
        Spawn(CloverTemplate, here);
    }
    enemy.ScoreAdd();
    RollItemDrop(enemy.transform().position());
    // Read before the release, since the pool may reuse the enemy afterwards; the death sound
    // needs it last.
    const int kind = enemy.ChickenValue;
    Pool::Release(&enemy.gameObject());
    Spawn(CoinTemplate, here);
    PlayEnemyDeath(kind);
}

void BulletBehavior::HitBoss(MoveEnemy& boss) {
    boss.Heath -= damage;
    // The bar loses the same amount as the boss, which keeps the two in step.
    if (HealthBar* bar = HealthBar::instance) bar->LoseHealth(damage);
    if (boss.Heath > 0) return;

    const Vector3 here = transform().position();
    const int coins = Random::Range(10, 19);
    for (int i = 0; i < coins; ++i) Spawn(CoinTemplate, here);
    boss.ScoreAdd();
    // Kept before the release because the explosion is spawned after it. The coins use the
    // bullet's position instead.
    const Vector3 bossAt = boss.transform().position();
    Pool::Release(&boss.gameObject());
    Spawn(BossDie_EF, bossAt);
    if (FXSound::THIS) FXSound::PlayOneShot(RandomPick::From(FXSound::THIS->BossDie));
    HideBossBar();
}

bool BulletBehavior::RunIsOver() {
    const GameManagerBehavior* manager = ManagerLookup::Resolve(gameManager);
    return manager && manager->gameOver;
}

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
