/*
 * Turns percentage rolls into enemy bullets and falling pickups. Update makes a timed roll and
 * passes a random child's position to InstantiateBullet, while RandonItem makes its rolls once per
 * call, for a kill. Bought items and kill drops share DropPickup. Objects come from the pool first
 * and get their start and target written afterwards, so a reused object does not follow an old
 * path. Missing templates or components end the step quietly.
 */
#include "gameplay/RandomBulletEnemy.h"

#include "gameplay/BulletEnemy.h"
#include "gameplay/MoveItem.h"
#include "meta/StoredProgress.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/pool/Pool.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Prefab.h"

namespace henstorm {

namespace {
constexpr int kGunPickupHalf = 49;  // an item roll up to this gives a gun pickup, above it the other item
constexpr float kBulletDrop = 10.5f;
constexpr float kPickupDrop = 15.0f;
constexpr float kDropDepth = 1.0f;
const Vector3 kDeliveryFrom{0, 6, 0};
const Vector3 kDeliveryTo{0, -6, 0};

// Both ends are included, giving 100 equally likely values, so a test of roll < 30 passes for 0 to
// 29, exactly 30 percent.
int Percent() { return Random::Range(0, 99); }

// Entry `index` of a template list, or nullptr where the list is short.
const Prefab* Entry(const std::vector<const Prefab*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)]
                                                               : nullptr;
}
}  // namespace

// The bought rate replaces the scene's rateSpawnItem, and does so even if the gun list is empty,
// because DropPickup simply ignores a null template.
void RandomBulletEnemy::Start() {
    StoredProgress progress = StoredProgress::Current();
    if (progress.TakeBoughtItem(ShopItem::GunPickup)) {
        rateSpawnItem = kBoughtGunItemRate;
        DropPickup(Entry(GunTemplate, 0), kDeliveryFrom, kDeliveryTo);
    }
    if (progress.TakeBoughtItem(ShopItem::PowerPickup)) DropPickup(PowerTemplate, kDeliveryFrom, kDeliveryTo);
}

void RandomBulletEnemy::Update() {
    // The timer stands still while firing is off or no "Player" object is found, then goes on from
    // where it stopped.
    if (!begin || !GameObject::Find("Player")) return;
    timecount += Time::deltaTime();
    if (timecount < timeSpawnBullet) return;
    numberRandom = Percent();
    const int members = static_cast<int>(transform().childCount());
    // A formation with fewer than two children does not fire. With five children the index is
    // drawn from 0 to 4, so each can be chosen.
    if (numberRandom < rateSpawn && members >= 2) {
        numberGetChild = Random::Range(0, members - 1);
        InstantiateBullet(transform().GetChild(static_cast<std::size_t>(numberGetChild))->position());
    }
    // Reset whether or not the roll fired. Time beyond the interval is dropped, so the gap between
    // rolls is timeSpawnBullet rounded up to a whole frame.
    timecount = 0;
}

void RandomBulletEnemy::InstantiateBullet(Vector3 value) {
    // Draws one of three slots. If the list is shorter, a draw past its end fires nothing.
    const Prefab* bullet = Entry(bulletTemplate, Random::Range(0, 2));
    if (!bullet) return;
    const Vector3 from{value.x, value.y, kDropDepth};
    GameObject* shot = Pool::Spawn(*bullet, from);
    auto* flight = shot ? shot->GetComponent<BulletEnemy>() : nullptr;
    if (!flight) return;
    flight->speed = Random::Range(minSpeedBullet, maxSpeedBullet);
    flight->startPosition = from;
    // The path is straight down: a bullet from (1, 4) heads for (1, -6.5). The shooter's own depth
    // is replaced by kDropDepth at both ends.
    flight->targetPosition = {value.x, value.y - kBulletDrop, kDropDepth};
}

// One kill gives at most one pickup. The power roll comes first, and the item roll happens only
// when it fails or when MaxPowerSpawn is reached, in which case no power roll is made at all.
void RandomBulletEnemy::RandonItem(Vector3 positionChicken) {
    const Vector3 from{positionChicken.x, positionChicken.y, kDropDepth};
    const Vector3 to{from.x, from.y - kPickupDrop, kDropDepth};
    if (SpawnedPower < MaxPowerSpawn && Percent() <= rateSpawnPower) {
        DropPickup(PowerTemplate, from, to);
        ++SpawnedPower;
    } else if (Percent() <= rateSpawnItem) {
        // Rolls 0 to 49 are fifty of the hundred values, so guns and the other item are equally
        // likely. A gun's type is then drawn separately.
        const bool gun = Percent() <= kGunPickupHalf;
        DropPickup(gun ? Entry(GunTemplate, Random::Range(0, 2)) : itemTemplate, from, to);
    }
    // Independent of the rolls, and placed at the enemy's own depth rather than kDropDepth.
    if (chickenDieEF) Pool::Spawn(*chickenDieEF, positionChicken);
}

// An object without a MoveItem is still spawned but gets no path.
void RandomBulletEnemy::DropPickup(const Prefab* pickup, Vector3 from, Vector3 to) {
    if (!pickup) return;
    GameObject* item = Pool::Spawn(*pickup, from);
    auto* fall = item ? item->GetComponent<MoveItem>() : nullptr;
    if (!fall) return;
    fall->startPosition = from;
    fall->targetPosition = to;
}

HENSTORM_REGISTER_COMPONENT(RandomBulletEnemy, [](ComponentDeclaration<RandomBulletEnemy>& d) {
    d.Field("timeSpawnBullet", &RandomBulletEnemy::timeSpawnBullet);
    d.Field("minSpeedBullet", &RandomBulletEnemy::minSpeedBullet);
    d.Field("maxSpeedBullet", &RandomBulletEnemy::maxSpeedBullet);
    d.Field("rateSpawn", &RandomBulletEnemy::rateSpawn).Range(0, 100);
    d.Field("bulletTemplate", &RandomBulletEnemy::bulletTemplate);
    d.Field("rateSpawnItem", &RandomBulletEnemy::rateSpawnItem).Range(0, 100);
    d.Field("rateSpawnPower", &RandomBulletEnemy::rateSpawnPower).Range(0, 100);
    d.Field("MaxPowerSpawn", &RandomBulletEnemy::MaxPowerSpawn).Range(0, 1000);
    d.Field("SpawnedPower", &RandomBulletEnemy::SpawnedPower);
    d.Field("GunTemplate", &RandomBulletEnemy::GunTemplate);
    d.Field("itemTemplate", &RandomBulletEnemy::itemTemplate);
    d.Field("PowerTemplate", &RandomBulletEnemy::PowerTemplate);
    d.Field("chickenDieEF", &RandomBulletEnemy::chickenDieEF);
    d.Field("begin", &RandomBulletEnemy::begin);
});

}  // namespace henstorm
