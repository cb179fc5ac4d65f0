#pragma once

#include <vector>

#include "platform/base/Vector3.h"
#include "platform/engine/Behaviour.h"

namespace henstorm {

class Prefab;

/// On the formation container "ChickenHouse": lets a random member drop a bullet at a fixed interval
/// with a percentage chance while the wave allows it, rolls the item drop where an enemy dies, and
/// delivers the item bought in the pre-level shop on the level's first frame. One per play scene.
class RandomBulletEnemy : public Behaviour {
public:
    /// Item chance in percent for the rest of the level once the gun pickup was bought.
    static constexpr int kBoughtGunItemRate = 15;

    /// Seconds of game time since the last fire roll.
    float timecount = 0;
    /// Seconds between fire rolls.
    float timeSpawnBullet = 0;
    /// Slowest bullet, units per second.
    float minSpeedBullet = 0;
    /// Fastest bullet, units per second.
    float maxSpeedBullet = 0;
    /// Chance in percent that a roll fires.
    int rateSpawn = 0;
    /// The last fire roll, 0 to 99.
    int numberRandom = 0;
    /// The enemy bullets (3, each with `BulletEnemy`); owned by the template library.
    std::vector<const Prefab*> bulletTemplate;
    /// Chance in percent of an item drop on a kill.
    int rateSpawnItem = 0;
    /// Chance in percent of a power drop on a kill.
    int rateSpawnPower = 0;
    /// Most power drops in this level.
    int MaxPowerSpawn = 0;
    /// Power drops so far in this level.
    int SpawnedPower = 0;
    /// Gun pickups of types 0, 1, 2.
    std::vector<const Prefab*> GunTemplate;
    /// The other item pickup.
    const Prefab* itemTemplate = nullptr;
    /// Power pickup.
    const Prefab* PowerTemplate = nullptr;
    /// Death effect shown where an enemy dies.
    const Prefab* chickenDieEF = nullptr;
    /// Index of the member last chosen to fire.
    int numberGetChild = 0;
    /// Whether the formation fires; set per wave by the flock controller.
    bool begin = false;

    /// Drops one straight bullet from `value` (world position) at a random speed.
    void InstantiateBullet(Vector3 value);
    /// Rolls the power or item drop at a dead enemy's position and shows the death effect there.
    /// Called by the bullet that kills the enemy.
    void RandonItem(Vector3 positionChicken);

    /// Delivers the shop's gun or power pickup ("BoughtItem" 1 or 2) down the middle of the screen.
    void Start() override;
    /// Rolls for a bullet every `timeSpawnBullet` seconds while firing is on and the ship is alive.
    void Update() override;

private:
    void DropPickup(const Prefab* pickup, Vector3 from, Vector3 to);
};

}  // namespace henstorm
