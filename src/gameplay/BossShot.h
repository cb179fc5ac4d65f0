#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Routine.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace henstorm {

class BulletBossControl;
class Prefab;

/// One attack of a boss: fires volleys of pattern `valueStypeGun` (1 to 14) from the boss's position
/// every `fireRate` seconds of game time until `totalBullet` volleys are out, then tells its
/// controller (`BulletBossControl`) that it is done. Patterns 3, 4 and 14 start a sweep, a routine
/// that fires one bullet every 0.07 s along a fixed list of directions and ends the attack itself.
/// Every bullet is an enemy bullet (`BulletEnemy`). Sits on an attack object the controller switches.
class BossShot : public Behaviour {
public:
    /// Seconds of game time between a sweep's bullets.
    static constexpr double kSweepStepSeconds = 0.07;

    /// Seconds of game time between volleys (scene).
    float fireRate = 1.0f;
    /// Speed given to the bullets of every call but `InstantiateBullet`, units per second (scene).
    float speedBullet = 3.0f;
    /// Game time of the last volley (scene, 0).
    float lastShotTime = 0;
    /// The bullet, carrying `BulletEnemy` (scene, not owned).
    const Prefab* bulletTemplate = nullptr;
    /// The object carrying the attack controller (scene).
    ObjectRef bulletBossControl;
    /// The boss: its position B is the origin of every bullet (scene).
    ObjectRef Boss;
    /// Volleys per attack (scene).
    int totalBullet = 1;
    /// Volleys fired in this attack (scene, 0).
    int countBullet = 0;
    /// Pattern number 1 to 14 (scene).
    int valueStypeGun = 0;
    /// Start and target of the bullet being fired (scratch).
    Vector3 startPosition;
    Vector3 endPosition;

    /// D(x, y): from B + (x, y) straight down to 10.5 below the boss, at the template's own speed.
    void InstantiateBullet(float x, float y);
    /// R(x, y): from B toward B + (x, y) at `speedBullet`.
    void InstantiateBulletRotate(float x, float y);
    /// M(x, y; a, b): from B + (x, y) toward B + (x + a, y + b) at `speedBullet`.
    void InstantiateBulletRotateMAX(float x, float y, float a, float b);
    /// M(x, y; a, b) at speed `z`.
    void InstantiateBulletRotateMAXSPEED(float z, float x, float y, float a, float b);

    /// Fires one volley of the pattern (or starts its sweep).
    void Shoot();
    /// The full sweep from direction (x, y) on: M(a, b; each direction) 0.07 s apart; its last
    /// direction ends the attack.
    Routine Wait(float a, float b, float x, float y);
    /// The there-and-back sweep from direction (x, y) on: R(each direction) 0.07 s apart; its last
    /// direction ends the attack.
    Routine Wait2(float x, float y);

    /// Fires a volley once more than `fireRate` seconds have passed, while volleys are left and a ship
    /// is there to be shot at.
    void Update() override;

private:
    /// The boss's position, or false without a boss.
    bool Origin(Vector3& out) const;
    /// 2 × (ship − `from`): through the ship and as far again; straight down without a ship.
    Vector2 Aim(Vector3 from) const;
    /// Takes a bullet from the pool at `start`, sends it to `target` and turns it along its flight;
    /// a negative `speed` keeps the template's own.
    void Fire(Vector3 start, Vector3 target, float speed);
    /// Counts a volley; the last one of the attack ends it.
    void CountVolley();
    /// Tells the controller the attack is done and starts the count over.
    void FinishAttack();

    bool warnedOfPattern_ = false;
};

}  // namespace henstorm
