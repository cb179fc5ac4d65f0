/*
 * Drops pickups from an object pool and checks their fall, their release at the bottom of the
 * screen, their reuse and what the ship gains by taking one. Drop sets start, target and value
 * after the spawn, just as a caller of the pool must, since a reused item still holds the values
 * of its last fall. A logging template stands in for the flash effect, so its spawn positions can
 * be compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EnemyFixture.h"
#include "gameplay/MoveItem.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Pool.h"

namespace henstorm::test {
namespace {

// Pickups from a pool that keeps them, so a released one can still be looked at.
class MoveItemTest : public EnemyFixture {
protected:
    MoveItemTest() {
        world->AddModule(std::make_unique<ObjectPool>(world.world(), std::vector<PoolEntry>{{"Pickup"}}));
    }

    MoveItem& Drop(Vector3 from, Vector3 to, int value = 0) {
        MoveItem& item = *Pool::Spawn(pickup.prefab, from)->GetComponent<MoveItem>();
        // Written after spawning and before the next frame, when the item goes to its start
        // position.
        item.startPosition = from;
        item.targetPosition = to;
        item.valueItem = value;
        item.EF_TakeItem = &flash.prefab;
        return item;
    }

    /// Runs frames until the item is released; returns the highest y at which it was seen falling.
    float LastYBeforeRelease(MoveItem& item) {
        GameObject& object = item.gameObject();
        float last = object.transform().position().y;
        for (int i = 0; i < 200 && object.activeInHierarchy(); ++i) {
            // Read before the frame runs, so the position at which the item is released is not
            // included. The limit of 200 frames is 3.125 s, or 18.75 units at speed 6, enough for
            // the drops used here.
            last = object.transform().position().y;
            Frames(1, 1.0f / 64);
        }
        EXPECT_FALSE(object.activeInHierarchy()) << "the item is still falling";
        return last;
    }

    LoggedTemplate pickup{"Pickup", [](GameObject& root) { root.AddComponent<MoveItem>().speed = 6; }};
    LoggedTemplate flash{"EF_TakeItem"};
};

TEST_F(MoveItemTest, FallsToItsTargetAndGoesBelowTheBottom) {
    MoveItem& item = Drop({0.5f, 3, 1}, {0.5f, -12, 1});
    // The first frame only puts the item at its start. The other 32 frames of 1/64 s make 0.5 s,
    // and 3 - 6 * 0.5 = 0.
    Frames(33, 1.0f / 64);
    EXPECT_NEAR(item.transform().position().y, 0, 1e-4) << "half a second at 6 units per second";
    EXPECT_GT(LastYBeforeRelease(item), -6);
    EXPECT_LE(item.transform().position().y, -6);
}

TEST_F(MoveItemTest, TheShopDeliveryIsReleasedWhenItReachesTheBottom) {
    // The target lies exactly at -6, so reaching the limit must already release the item; waiting
    // for a lower y would leave it hanging there.
    MoveItem& item = Drop({0, 6, 0}, {0, -6, 0});
    LastYBeforeRelease(item);
    EXPECT_EQ(item.transform().position(), (Vector3{0, -6, 0}));
}

TEST_F(MoveItemTest, AReusedItemFallsFromItsNewStart) {
    MoveItem& first = Drop({0, 3, 1}, {0, -12, 1});
    LastYBeforeRelease(first);
    MoveItem& again = Drop({1, 2, 1}, {1, -13, 1});
    // Confirms that the pool handed back the same item, without which the next check would say
    // nothing about reuse.
    ASSERT_EQ(&again, &first);
    Frames(1);
    EXPECT_EQ(again.transform().position(), (Vector3{1, 2, 1}));
}

struct TakeCase {
    const char* name;
    // 0 to 2 are gun types: the mounted type raises the level, another type is mounted at the same
    // level. 3 is an upgrade, 4 the power-up, and 7 serves as an unknown value.
    int valueItem;
    int mountedAfter;
    int levelAfter;  // from type 0 at level 3
    bool powerUp;
};

class MoveItemTake : public MoveItemTest, public ::testing::WithParamInterface<TakeCase> {};

TEST_P(MoveItemTake, TheShipTakesTheItemWithAFlashAndTheItemGoes) {
    const TakeCase& c = GetParam();
    Player& ship = Ship(0, 3);
    ship.transform().parent()->SetPosition({1, -3, -2});
    manager->power = 3;
    Frames(1);
    MoveItem& item = Drop({1, -2, 1}, {1, -17, 1}, c.valueItem);
    // Checked with no frame in between, so the item must go during the contact call itself.
    ObjectRef alive = item.gameObject();

    item.OnTriggerEnter2D(Body(ship));

    EXPECT_EQ(ship.numberStypeLast, c.mountedAfter);
    EXPECT_EQ(ship.valuegun, c.levelAfter);
    EXPECT_EQ(ship.Power, c.powerUp);
    // One flash, at the ship's position and not at the item's {1, -2, 1}.
    EXPECT_EQ(flash.positions, (std::vector<Vector3>{{1, -3, -2}}));
    EXPECT_FALSE(alive);
}

INSTANTIATE_TEST_SUITE_P(Items, MoveItemTake,
                         ::testing::Values(TakeCase{"MountedGunTypeUpgrades", 0, 0, 4, false},
                                           TakeCase{"GunTypeOne", 1, 1, 3, false},
                                           TakeCase{"GunTypeTwo", 2, 2, 3, false},
                                           TakeCase{"Upgrade", 3, 0, 4, false},
                                           TakeCase{"PowerUp", 4, 0, 12, true},
                                           TakeCase{"UnknownValueOnlyGoes", 7, 0, 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveItemTest, OnlyTheShipTakesItems) {
    MoveItem& item = Drop({0, 3, 1}, {0, -12, 1});
    GameObject& enemy = world->CreateObject("Chicken");
    enemy.SetTag("enemy");
    // An enemy's collider must leave the item falling and cause no flash.
    item.OnTriggerEnter2D(enemy.AddComponent<CircleCollider2D>());
    EXPECT_TRUE(item.gameObject().activeInHierarchy());
    EXPECT_TRUE(flash.positions.empty());
}

}  // namespace
}  // namespace henstorm::test
