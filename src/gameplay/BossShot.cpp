/*
 * Fires a boss's bullets in numbered patterns: fans, rings, shots aimed at the player and sweeps
 * that release one bullet at a time. Update paces the volleys and Shoot picks the pattern; every
 * bullet then passes through Fire, which takes it from the pool and sets its path, speed and
 * rotation. countBullet is the shared state: it limits the volleys of an attack and also shapes
 * some patterns. When an attack is complete, FinishAttack tells the controller and sets the count
 * back to zero. Ordinary patterns get there by counting volleys, sweeps at the end of their own
 * routine.
 */
#include "gameplay/BossShot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "gameplay/BulletBossControl.h"
#include "gameplay/BulletEnemy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

namespace {
constexpr float kDegreesPerRadian = 180.0f / 3.1415927f;
// D bullets fall this far below the boss.
constexpr float kDropDepth = 10.5f;
constexpr float kTemplateSpeed = -1;  // any negative speed: the template's own

using Directions = std::span<const Vector2>;

// Fan of seven, downward.
constexpr std::array<Vector2, 7> kF7{
    {{-4, -6.92f}, {-2.6f, -7.5f}, {-1.4f, -7.9f}, {0, -8}, {1.4f, -7.9f}, {2.6f, -7.5f}, {4, -6.92f}}};
// Rings of nine, each the other's mirror image.
constexpr std::array<Vector2, 9> kK1{{{1.4f, -7.9f},
                                      {6.13f, -5.15f},
                                      {8, 0},
                                      {6.13f, 5.15f},
                                      {1.4f, 7.9f},
                                      {-4, -6.92f},
                                      {-7.5f, -2.73f},
                                      {-7.5f, 2.73f},
                                      {-4, 6.92f}}};
// The vectors of a ring are about 40 degrees apart. kK1 covers 0, ±40, ±80, ±120 and ±160 degrees,
// kK2 covers ±20, ±60, ±100, ±140 and 180, so each fills the other's gaps.
constexpr std::array<Vector2, 9> kK2{{{-1.4f, -7.9f},
                                      {-6.13f, -5.15f},
                                      {-8, 0},
                                      {-6.13f, 5.15f},
                                      {-1.4f, 7.9f},
                                      {4, -6.92f},
                                      {7.5f, -2.73f},
                                      {7.5f, 2.73f},
                                      {4, 6.92f}}};

// The full sweep: from the left, down round the bottom and up the right side.
constexpr std::array<Vector2, 24> kFullSweep{
    {{-7.9f, -1.4f},  {-7.5f, -2.6f},  {-6.9f, -4}, {-6.13f, -5.15f}, {-5.15f, -6.13f}, {-4, -6.92f},
     {-2.6f, -7.5f},  {-1.4f, -7.9f},  {0, -8},     {1.4f, -7.9f},    {2.6f, -7.5f},    {4, -6.92f},
     {5.15f, -6.13f}, {6.13f, -5.15f}, {6.9f, -4},  {7.5f, -2.6f},    {7.9f, -1.4f},    {8, 0},
     {7.9f, 1.4f},    {7.5f, 2.6f},    {6.9f, 4},   {6.13f, 5.15f},   {5.15f, 6.13f},   {4, 6.92f}}};
// There and back: the bottom half of the full sweep, then back on points 0.01 apart from the way out,
// so that every point has exactly one successor.
constexpr std::array<Vector2, 32> kThereAndBack{{{-7.9f, -1.4f},    {-7.5f, -2.6f},     {-6.9f, -4},
                                                 {-6.13f, -5.15f},  {-5.15f, -6.13f},   {-4, -6.92f},
                                                 {-2.6f, -7.5f},    {-1.4f, -7.9f},     {0, -8},
                                                 {1.4f, -7.9f},     {2.6f, -7.5f},      {4, -6.92f},
                                                 {5.15f, -6.13f},   {6.13f, -5.15f},    {6.9f, -4},
                                                 {7.5f, -2.6f},     {7.9f, -1.4f},      {7.51f, -2.61f},
                                                 {6.91f, -4.01f},   {6.131f, -5.151f},  {5.151f, -6.131f},
                                                 {4.01f, -6.921f},  {2.61f, -7.51f},    {1.41f, -7.91f},
                                                 {0.01f, -8.01f},   {-1.41f, -7.91f},   {-2.61f, -7.51f},
                                                 {-4.01f, -6.921f}, {-5.151f, -6.131f}, {-6.131f, -5.151f},
                                                 {-6.91f, -4.01f},  {-7.51f, -2.61f}}};

// Where a sweep goes on from, by exact comparison; the end of the list when the point is not on it.
std::size_t IndexOf(Directions points, Vector2 point) {
    // Exact comparison of floats works because Shoot passes a list's own first point. A point that
    // is not listed gives size(), so the sweep loop is skipped and the attack finishes without a
    // bullet.
    return static_cast<std::size_t>(std::find(points.begin(), points.end(), point) - points.begin());
}
}  // namespace

// Shoots straight down from a muzzle at (x, y) from the boss. The depth is measured from the boss,
// not the muzzle: with the boss at (0, 4) and an offset of (0.92, -1.55), the bullet goes from
// (0.92, 2.45) to (0.92, -6.5).
void BossShot::InstantiateBullet(float x, float y) {
    Vector3 b;
    if (!Origin(b)) return;
    Fire({b.x + x, b.y + y, 0}, {b.x + x, b.y - kDropDepth, 0}, kTemplateSpeed);
}

// Here (x, y) is the flight vector, not a muzzle offset: the bullet starts at the boss's own
// position.
void BossShot::InstantiateBulletRotate(float x, float y) {
    Vector3 b;
    if (!Origin(b)) return;
    Fire({b.x, b.y, 0}, {b.x + x, b.y + y, 0}, speedBullet);
}

void BossShot::InstantiateBulletRotateMAX(float x, float y, float a, float b) {
    InstantiateBulletRotateMAXSPEED(speedBullet, x, y, a, b);
}

// (x, y) places the muzzle relative to the boss and (a, b) leads from the muzzle to the target. z
// is the speed; a negative one selects the template's own speed in Fire.
void BossShot::InstantiateBulletRotateMAXSPEED(float z, float x, float y, float a, float b) {
    Vector3 boss;
    if (!Origin(boss)) return;
    Fire({boss.x + x, boss.y + y, 0}, {boss.x + x + a, boss.y + y + b, 0}, z);
}

void BossShot::Update() {
    const float now = Time::time();
    // An attack stops here once its count reaches totalBullet, until FinishAttack resets the
    // count. A totalBullet of zero or less never fires.
    if (!(now - lastShotTime > fireRate) || countBullet >= totalBullet) return;
    if (GameObject::Find("Player")) Shoot();
    // Also set when no player was found, so the next look for one comes only after another full
    // fireRate.
    lastShotTime = now;
}

void BossShot::Shoot() {
    auto ring = [this](float x, float y, Directions directions) {
        for (Vector2 d : directions) InstantiateBulletRotateMAX(x, y, d.x, d.y);
    };
    // Aims from the muzzle and not from the boss's centre, so shots from several muzzles meet at
    // the ship instead of flying parallel.
    auto aimed = [this](float x, float y) {
        Vector3 b;
        if (!Origin(b)) return;
        const Vector2 aim = Aim({b.x + x, b.y + y, 0});
        InstantiateBulletRotateMAX(x, y, aim.x, aim.y);
    };
    Vector3 b;
    switch (valueStypeGun) {
        case 1:
            for (Vector2 d : kF7) InstantiateBulletRotate(d.x, d.y);
            break;
        case 2:
            if (Origin(b)) {
                const Vector2 aim = Aim(b);
                InstantiateBulletRotate(aim.x, aim.y);
            }
            break;
        case 3:
            // Sweeps count themselves here and return, because CountVolley could report the attack
            // as finished before the first bullet is out. With totalBullet 1 this count keeps
            // Update quiet until the routine calls FinishAttack.
            StartRoutine(Wait(0, 0, kFullSweep[0].x, kFullSweep[0].y));
            countBullet += 1;
            return;
        case 4:
            StartRoutine(Wait2(kThereAndBack[0].x, kThereAndBack[0].y));
            countBullet += 1;
            return;
        case 5:
            InstantiateBullet(0, -1.7f);
            InstantiateBullet(0.92f, -1.55f);
            InstantiateBullet(-0.92f, -1.55f);
            // With the three straight shots above, the two rings make a volley of 21 bullets,
            // which still counts as one.
            ring(0.92f, -1.55f, kK2);
            ring(-0.92f, -1.55f, kK2);
            break;
        case 6:
            aimed(0, -1.7f);
            aimed(-0.92f, -1.55f);
            aimed(0.92f, -1.55f);
            break;
        case 7:
            aimed(-0.92f, -1.55f);
            InstantiateBulletRotateMAX(0, -1.7f, -2.6f, -7.5f);
            InstantiateBulletRotateMAX(0, -1.7f, 2.6f, -7.5f);
            InstantiateBulletRotateMAX(0, -1.7f, 0, -8);
            break;
        case 8: {
            // The first volley of the attack is the mirror image of the later ones.
            const Directions sides = countBullet == 0 ? Directions(kK1) : Directions(kK2);
            const Directions middle = countBullet == 0 ? Directions(kK2) : Directions(kK1);
            ring(0.64f, -0.3f, sides);
            ring(-0.64f, -0.3f, sides);
            ring(0, -1.16f, middle);
            break;
        }
        case 9:
            ring(0.64f, -0.3f, kF7);
            ring(-0.64f, -0.3f, kF7);
            aimed(0, -1.16f);
            break;
        case 10:
            aimed(0, -1.16f);
            aimed(-0.64f, -0.3f);
            aimed(0.64f, -0.3f);
            break;
        case 11:
            ring(0, -1.7f, kF7);
            break;
        case 12:
            aimed(0, -1.7f);
            break;
        case 13:
            // Each volley of the attack is faster by one unit per second.
            for (Vector2 d : kF7)
                InstantiateBulletRotateMAXSPEED(speedBullet + static_cast<float>(countBullet), 0, -1.7f, d.x,
                                                d.y);
            break;
        case 14:
            // The same sweep as pattern 3, but from a muzzle 1.7 below the boss's position.
            StartRoutine(Wait(0, -1.7f, kFullSweep[0].x, kFullSweep[0].y));
            countBullet += 1;
            return;
        default:
            // Nothing fires and the attack is never done: the controller stays on it.
            if (!warnedOfPattern_)
                Log::Warning("BossShot: no pattern " + std::to_string(valueStypeGun) + " on '" +
                             gameObject().name() + "'");
            warnedOfPattern_ = true;
            return;
    }
    // Counted after firing, so a pattern sees the number of volleys already fired, 0 for the
    // first. With speedBullet 5, pattern 13 therefore flies at 5, then 6, then 7.
    CountVolley();
}

Routine BossShot::Wait(float a, float b, float x, float y) {
    for (std::size_t i = IndexOf(kFullSweep, {x, y}); i < kFullSweep.size(); ++i) {
        // The wait comes before each bullet, so the first one is also one step late. The boss's
        // position is read again for every bullet, so the sweep follows a moving boss.
        co_await WaitSeconds(kSweepStepSeconds);
        InstantiateBulletRotateMAX(a, b, kFullSweep[i].x, kFullSweep[i].y);
    }
    FinishAttack();
}

Routine BossShot::Wait2(float x, float y) {
    for (std::size_t i = IndexOf(kThereAndBack, {x, y}); i < kThereAndBack.size(); ++i) {
        co_await WaitSeconds(kSweepStepSeconds);
        InstantiateBulletRotate(kThereAndBack[i].x, kThereAndBack[i].y);
    }
    // Reached even if the boss vanished during the sweep: the remaining steps then fire nothing,
    // but the controller is still told.
    FinishAttack();
}

// Returns false and leaves `out` untouched when the boss is gone; callers must then fire nothing.
bool BossShot::Origin(Vector3& out) const {
    const GameObject* boss = Boss.Get();
    if (!boss) return false;
    out = boss->transform().position();
    return true;
}

Vector2 BossShot::Aim(Vector3 from) const {
    const GameObject* ship = GameObject::Find("Player");
    if (!ship) return {0, -8};
    const Vector3 at = ship->transform().position();
    // Doubling the offset puts the target as far behind the ship as the ship is from the muzzle.
    // From (0, 4) with the ship at (1, -3) the result is (2, -14), so the target is (2, -10).
    // Without a ship the shot goes straight down.
    return {2 * (at.x - from.x), 2 * (at.y - from.y)};
}

void BossShot::Fire(Vector3 start, Vector3 target, float speed) {
    startPosition = start;
    endPosition = target;
    // A missing template or an empty answer from the pool skips the bullet only; the volley is
    // still counted by the caller.
    if (!bulletTemplate) return;
    GameObject* shot = Pool::Spawn(*bulletTemplate, start);
    if (!shot) return;
    if (auto* flight = shot->GetComponent<BulletEnemy>()) {
        // A pooled object can carry values from an earlier flight, so start, target and speed are
        // all set on every shot.
        flight->startPosition = start;
        flight->targetPosition = target;
        if (speed < 0)
            flight->UseTemplateSpeed();
        else
            flight->speed = speed;
    }
    // The 90 degrees are taken off because atan2 measures from the right, while an unrotated
    // bullet points up. A target to the right gives -90, one straight below gives -90 - 90 = -180.
    shot->transform().SetRotationZ(std::atan2(target.y - start.y, target.x - start.x) * kDegreesPerRadian -
                                   90.0f);
}

void BossShot::CountVolley() {
    countBullet += 1;
    if (countBullet >= totalBullet) FinishAttack();
}

void BossShot::FinishAttack() {
    // Without a controller only the count is reset. Since that lets Update fire again after
    // fireRate, the same pattern repeats until something changes it.
    if (GameObject* controlObject = bulletBossControl.Get())
        if (auto* control = controlObject->GetComponent<BulletBossControl>()) control->spawnedAll = true;
    countBullet = 0;
}

// lastShotTime and countBullet are running state as well as registered fields, so a value supplied
// for them is where the first attack starts. A countBullet other than 0, for instance, makes
// pattern 8 skip its special first volley.
HENSTORM_REGISTER_COMPONENT(BossShot, [](ComponentDeclaration<BossShot>& d) {
    d.Field("fireRate", &BossShot::fireRate);
    d.Field("speedBullet", &BossShot::speedBullet);
    d.Field("lastShotTime", &BossShot::lastShotTime);
    d.Field("bulletTemplate", &BossShot::bulletTemplate);
    d.Field("bulletBossControl", &BossShot::bulletBossControl);
    d.Field("Boss", &BossShot::Boss);
    d.Field("totalBullet", &BossShot::totalBullet);
    d.Field("countBullet", &BossShot::countBullet);
    d.Field("valueStypeGun", &BossShot::valueStypeGun);
    d.Method("Shoot", &BossShot::Shoot);
});

}  // namespace henstorm
