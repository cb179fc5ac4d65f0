#include "gameplay/RandomBulletEnemy.h"

#include "platform/scene/ComponentRegistry.h"

namespace henstorm {

void RandomBulletEnemy::InstantiateBullet(Vector3) {}
void RandomBulletEnemy::RandonItem(Vector3) {}
void RandomBulletEnemy::Start() {}
void RandomBulletEnemy::Update() {}
void RandomBulletEnemy::DropPickup(const Prefab*, Vector3, Vector3) {}

HENSTORM_REGISTER_COMPONENT(RandomBulletEnemy, [](ComponentDeclaration<RandomBulletEnemy>& d) {
    d.Field("timeSpawnBullet", &RandomBulletEnemy::timeSpawnBullet);
    d.Field("minSpeedBullet", &RandomBulletEnemy::minSpeedBullet);
    d.Field("maxSpeedBullet", &RandomBulletEnemy::maxSpeedBullet);
    d.Field("rateSpawn", &RandomBulletEnemy::rateSpawn);
    d.Field("bulletTemplate", &RandomBulletEnemy::bulletTemplate);
    d.Field("rateSpawnItem", &RandomBulletEnemy::rateSpawnItem);
    d.Field("rateSpawnPower", &RandomBulletEnemy::rateSpawnPower);
    d.Field("MaxPowerSpawn", &RandomBulletEnemy::MaxPowerSpawn);
    d.Field("SpawnedPower", &RandomBulletEnemy::SpawnedPower);
    d.Field("GunTemplate", &RandomBulletEnemy::GunTemplate);
    d.Field("itemTemplate", &RandomBulletEnemy::itemTemplate);
    d.Field("PowerTemplate", &RandomBulletEnemy::PowerTemplate);
    d.Field("chickenDieEF", &RandomBulletEnemy::chickenDieEF);
    d.Field("begin", &RandomBulletEnemy::begin);
});

}  // namespace henstorm
