/*
 * Checks how RandomBulletEnemy fires bullets from its formation, drops pickups when an enemy dies
 * and hands over a bought pickup on the first frame. Build wires the component to logging
 * templates; the tests then step frames or call RandonItem directly and count what the logs hold.
 * Rolls become predictable by seeding the world's generator, or by drawing from a copy of it and
 * setting the rate right at the coming roll. The two boundaries differ: fire needs a roll below
 * its rate, while a drop also happens on a roll equal to its rate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnemyFixture.h"
#include "gameplay/BulletEnemy.h"
#include "gameplay/MoveItem.h"
#include "gameplay/RandomBulletEnemy.h"
#include "platform/engine/RandomGenerator.h"

namespace henstorm::test {
namespace {

// The formation "ChickenHouse" with its fire and drop component, three members, three bullet
// templates and every pickup template, all logged.
class RandomBulletEnemyTest : public EnemyFixture {
protected:
    // Members sit at local x -1, 0 and 1 and y 3, 3.25 and 3.5, so the start of a bullet tells
    // which member fired it.
    void Build(int members = 3) {
        house = &House();
        fire = &house->AddComponent<RandomBulletEnemy>();
        for (int i = 0; i < members; ++i) {
            GameObject& member = world->CreateObject("Chicken", house);
            member.transform().SetLocalPosition(
                {static_cast<float>(i) - 1, 3 + 0.25f * static_cast<float>(i), 0});
        }
        // The templates go in by array order, so an index drawn by the component is also the index
        // into `bullets` or `guns`.
        for (auto& bullet : bullets) fire->bulletTemplate.push_back(&bullet->prefab);
        for (auto& gun : guns) fire->GunTemplate.push_back(&gun->prefab);
        fire->itemTemplate = &item->prefab;
        fire->PowerTemplate = &power->prefab;
        fire->chickenDieEF = &deathEffect.prefab;
        // The speed range must match the Range(2.0f, 4.0f) draw that the fire test repeats.
        fire->minSpeedBullet = 2;
        fire->maxSpeedBullet = 4;
        // Half a second is four frames here, which is why the fire tests step in fours.
        fire->timeSpawnBullet = 0.5f;
    }

    /// The rolls the next random draws will give.
    RandomGenerator Peek() const { return world->random(); }

    // The logs only grow, so a bullet that has already left the world still counts as fired.
    std::size_t BulletsFired() const {
        std::size_t n = 0;
        for (auto& bullet : bullets) n += bullet->instances.size();
        return n;
    }
    std::size_t GunsDropped() const {
        std::size_t n = 0;
        for (auto& gun : guns) n += gun->instances.size();
        return n;
    }
    // Covers every kind of drop, because an item roll that succeeds may give a gun instead of the
    // plain item.
    std::size_t PickupsDropped() const {
        return GunsDropped() + item->instances.size() + power->instances.size();
    }

    static std::unique_ptr<LoggedTemplate> Bullet(int i) {
        return std::make_unique<LoggedTemplate>("Bullet" + std::to_string(i),
                                                [](GameObject& root) { root.AddComponent<BulletEnemy>(); });
    }
    static std::unique_ptr<LoggedTemplate> Pickup(const std::string& name) {
        return std::make_unique<LoggedTemplate>(name,
                                                [](GameObject& root) { root.AddComponent<MoveItem>(); });
    }

    // Each template's builder captures the address of its own log, and the component keeps
    // pointers to the prefabs, so these objects must not move; holding them by pointer keeps them
    // in place.
    std::unique_ptr<LoggedTemplate> bullets[3] = {Bullet(0), Bullet(1), Bullet(2)};
    std::unique_ptr<LoggedTemplate> guns[3] = {Pickup("Gun0"), Pickup("Gun1"), Pickup("Gun2")};
    std::unique_ptr<LoggedTemplate> item = Pickup("Item");
    std::unique_ptr<LoggedTemplate> power = Pickup("Power");
    LoggedTemplate deathEffect{"ChickenDie"};
    GameObject* house = nullptr;
    RandomBulletEnemy* fire = nullptr;
};

// --- formation fire -----------------------------------------------------------------------------

struct FireCase {
    std::uint64_t seed;
    bool fires;  // rateSpawn one above the roll, or equal to it
};

class RandomBulletEnemyFire : public RandomBulletEnemyTest, public ::testing::WithParamInterface<FireCase> {};

// Replays the component's draws on a copy of the generator: the roll, then the member, the bullet
// kind and the speed. A change in the order of these draws breaks the expected values even if the
// firing itself still works.
TEST_P(RandomBulletEnemyFire, ARollBelowTheRateDropsABulletStraightDownFromARandomMember) {
    world->random().Seed(GetParam().seed);
    Ship();
    Build();
    fire->begin = true;
    // Three frames stop just short of the 0.5 s interval, so the next frame is the one that rolls.
    Frames(3);

    // The copy has to be taken right before the rolling frame; drawing from it leaves the world's
    // own sequence untouched.
    RandomGenerator next = Peek();
    const int roll = next.Range(0, 99);
    const int member = next.Range(0, 2);
    const int kind = next.Range(0, 2);
    const float speed = next.Range(2.0f, 4.0f);
    // With a roll of 40, a rate of 41 fires and a rate of 40 does not.
    fire->rateSpawn = roll + (GetParam().fires ? 1 : 0);
    Frames(1);

    // Checked for misses too, which proves that the roll took place and that silence is not just a
    // late interval.
    EXPECT_EQ(fire->numberRandom, roll);
    ASSERT_EQ(BulletsFired(), GetParam().fires ? 1u : 0u);
    if (!GetParam().fires) return;
    EXPECT_EQ(fire->numberGetChild, member);
    ASSERT_EQ(bullets[kind]->instances.size(), 1u);
    const BulletEnemy& shot = *bullets[kind]->instances[0]->GetComponent<BulletEnemy>();
    const Vector3 from = house->transform().GetChild(static_cast<std::size_t>(member))->position();
    // Shots start at the member's x and y but on z 1, and end 10.5 units lower: a member at y 3
    // aims at y -7.5.
    EXPECT_EQ(shot.startPosition, (Vector3{from.x, from.y, 1}));
    EXPECT_EQ(shot.targetPosition, (Vector3{from.x, from.y - 10.5f, 1}));
    EXPECT_FLOAT_EQ(shot.speed, speed);
}

INSTANTIATE_TEST_SUITE_P(Rolls, RandomBulletEnemyFire,
                         ::testing::Values(FireCase{1, true}, FireCase{1, false}, FireCase{2, true},
                                           FireCase{2, false}, FireCase{3, true}, FireCase{3, false},
                                           FireCase{4, true}, FireCase{4, false}));

// A rate of 0 can never exceed a roll and a rate of 100 always does. The miss falls on frame 4, so
// the next roll comes on frame 8, not on frame 5; frames 12 and 16 then bring the count to 3.
TEST_F(RandomBulletEnemyTest, RollsOncePerIntervalAndAMissStartsTheIntervalOver) {
    Ship();
    Build();
    fire->begin = true;
    fire->rateSpawn = 0;
    Frames(4);  // the first roll, a miss, at 0.5 s
    fire->rateSpawn = 100;
    Frames(3);
    EXPECT_EQ(BulletsFired(), 0u) << "the miss reset the interval";
    Frames(1);
    EXPECT_EQ(BulletsFired(), 1u);
    Frames(8);
    EXPECT_EQ(BulletsFired(), 3u);
}

// Each case breaks a single condition for firing and leaves the other two met, so a failure points
// to the guard that is gone.
struct QuietCase {
    const char* name;
    bool begin;
    bool ship;
    int members;
};

class RandomBulletEnemyQuiet : public RandomBulletEnemyTest,
                               public ::testing::WithParamInterface<QuietCase> {};

TEST_P(RandomBulletEnemyQuiet, TheFormationHoldsFire) {
    const QuietCase& c = GetParam();
    if (c.ship) Ship();
    Build(c.members);
    fire->begin = c.begin;
    fire->rateSpawn = 100;
    // Sixteen frames span four intervals, each of which would fire at rate 100.
    Frames(16);
    EXPECT_EQ(BulletsFired(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Guards, RandomBulletEnemyQuiet,
                         ::testing::Values(QuietCase{"NotThisWave", false, true, 3},
                                           QuietCase{"ShipDestroyed", true, false, 3},
                                           QuietCase{"FewerThanTwoMembers", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RandomBulletEnemyTest, FireStopsOnceTheShipIsDestroyed) {
    Player& ship = Ship();
    Build();
    fire->begin = true;
    fire->rateSpawn = 100;
    Frames(4);
    ASSERT_EQ(BulletsFired(), 1u);
    // The ship counts as destroyed when its root object is inactive, so the parent is switched
    // off, not the Player's own object.
    ship.transform().parent()->gameObject().SetActive(false);
    Frames(16);
    EXPECT_EQ(BulletsFired(), 1u);
}

// --- drops on a kill ----------------------------------------------------------------------------

struct BoundaryCase {
    std::uint64_t seed;
    bool drops;  // the rate equals the roll, or is one below it
};

class RandomBulletEnemyPowerRoll : public RandomBulletEnemyTest,
                                   public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(RandomBulletEnemyPowerRoll, APowerPickupDropsOnRollsUpToItsRate) {
    world->random().Seed(GetParam().seed);
    Build();
    fire->MaxPowerSpawn = 3;
    fire->rateSpawnItem = -1;
    // The power roll is the first draw in RandonItem, so the copy foretells it. A roll of 0 in the
    // failing case gives a rate of -1, which no roll can meet.
    fire->rateSpawnPower = Peek().Range(0, 99) - (GetParam().drops ? 0 : 1);
    fire->RandonItem({0.5f, 2, 0});
    EXPECT_EQ(power->instances.size(), GetParam().drops ? 1u : 0u);
    EXPECT_EQ(fire->SpawnedPower, GetParam().drops ? 1 : 0);
}

class RandomBulletEnemyItemRoll : public RandomBulletEnemyTest,
                                  public ::testing::WithParamInterface<BoundaryCase> {};

TEST_P(RandomBulletEnemyItemRoll, AnItemDropsOnRollsUpToItsRate) {
    world->random().Seed(GetParam().seed);
    Build();
    fire->MaxPowerSpawn = 0;  // no power roll: the first roll is the item's
    fire->rateSpawnItem = Peek().Range(0, 99) - (GetParam().drops ? 0 : 1);
    fire->RandonItem({0.5f, 2, 0});
    // Counts all pickup kinds, since the draws after the item roll decide whether a gun or the
    // plain item appears.
    EXPECT_EQ(PickupsDropped(), GetParam().drops ? 1u : 0u);
    EXPECT_TRUE(power->instances.empty());
}

// Both suites use the same seeds, each once with the rate at the roll and once with it one lower.
const auto kBoundaryCases =
    ::testing::Values(BoundaryCase{1, true}, BoundaryCase{1, false}, BoundaryCase{5, true},
                      BoundaryCase{5, false}, BoundaryCase{9, true}, BoundaryCase{9, false});
INSTANTIATE_TEST_SUITE_P(Rolls, RandomBulletEnemyPowerRoll, kBoundaryCases);
INSTANTIATE_TEST_SUITE_P(Rolls, RandomBulletEnemyItemRoll, kBoundaryCases);

TEST_F(RandomBulletEnemyTest, APowerRateOfZeroStillDropsOnARollOfZero) {
    // Searches for a seed whose first roll is 0. That roll must still be unused when RandonItem
    // runs, so nothing in Build may draw from the generator.
    std::uint64_t seed = 1;
    while (RandomGenerator(seed).Range(0, 99) != 0) ++seed;
    world->random().Seed(seed);
    Build();
    fire->MaxPowerSpawn = 1;
    fire->rateSpawnPower = 0;
    fire->rateSpawnItem = -1;
    fire->RandonItem({0, 2, 0});
    EXPECT_EQ(power->instances.size(), 1u);
}

TEST_F(RandomBulletEnemyTest, PowerDropsStopAtTheLevelsMaximum) {
    Build();
    fire->MaxPowerSpawn = 2;
    // A rate of 99 passes every roll, so only the maximum can stop the drops: five kills give two.
    fire->rateSpawnPower = 99;
    fire->rateSpawnItem = -1;
    for (int kill = 0; kill < 5; ++kill) fire->RandonItem({0, 2, 0});
    EXPECT_EQ(power->instances.size(), 2u);
    EXPECT_EQ(fire->SpawnedPower, 2);
}

// Rolls 0 to 15 pass, sixteen values out of a hundred. Of 6000 kills about 960 should drop
// something, about 480 of them guns and about 160 of each gun type; the tolerances leave room for
// chance.
TEST_F(RandomBulletEnemyTest, ItemChanceFifteenDropsAboutSixteenInAHundredHalfOfThemGunsOfEachType) {
    Build();
    // Without an effect template the loop does not create 6000 death effects as well.
    fire->chickenDieEF = nullptr;
    fire->MaxPowerSpawn = 0;
    fire->rateSpawnItem = 15;
    const int kills = 6000;
    for (int kill = 0; kill < kills; ++kill) fire->RandonItem({0, 2, 0});
    const double dropped = static_cast<double>(PickupsDropped());
    EXPECT_NEAR(dropped / kills, 0.16, 0.012);
    EXPECT_NEAR(static_cast<double>(GunsDropped()) / dropped, 0.5, 0.06);
    for (auto& gun : guns)
        EXPECT_NEAR(static_cast<double>(gun->instances.size()) / static_cast<double>(GunsDropped()), 1.0 / 3,
                    0.07);
}

TEST_F(RandomBulletEnemyTest, PickupsFallFromTheDeadEnemyAndTheDeathEffectShowsThere) {
    Build();
    fire->MaxPowerSpawn = 1;
    fire->rateSpawnPower = 99;
    const Vector3 dead{0.5f, 2, -1};
    fire->RandonItem(dead);
    ASSERT_EQ(power->instances.size(), 1u);
    const MoveItem& fall = *power->instances[0]->GetComponent<MoveItem>();
    EXPECT_EQ(fall.startPosition, (Vector3{0.5f, 2, 1}));
    // The pickup falls 15 units, from y 2 to y -13, on z 1, whereas the death effect keeps the
    // enemy's own z of -1.
    EXPECT_EQ(fall.targetPosition, (Vector3{0.5f, -13, 1}));
    EXPECT_EQ(deathEffect.positions, (std::vector<Vector3>{dead}));

    // The maximum of one power pickup is already used up, so this kill shows the effect without a
    // power drop.
    fire->RandonItem(dead);
    EXPECT_EQ(deathEffect.positions.size(), 2u) << "every kill shows the death effect, drop or not";
}

// --- the item bought in the shop ----------------------------------------------------------------

struct BoughtCase {
    const char* name;
    int bought;
    bool gunPickup;
    bool powerPickup;
    // A delivered purchase is cleared to 0, while a value this component does not handle, such as
    // 3, stays stored for its real consumer.
    int storedAfter;
    int itemRateAfter;  // from 4
};

class RandomBulletEnemyBought : public RandomBulletEnemyTest,
                                public ::testing::WithParamInterface<BoughtCase> {};

TEST_P(RandomBulletEnemyBought, TheFirstFrameDeliversTheBoughtPickupDownTheMiddle) {
    const BoughtCase& c = GetParam();
    // The purchase is stored before the component is created, because it is consumed by the end of
    // the first frame.
    store.SetInt("BoughtItem", c.bought);
    Build();
    fire->rateSpawnItem = 4;
    Frames(1);

    EXPECT_EQ(store.GetInt("BoughtItem"), c.storedAfter);
    EXPECT_EQ(fire->rateSpawnItem, c.itemRateAfter);
    EXPECT_EQ(guns[0]->instances.size(), c.gunPickup ? 1u : 0u);
    EXPECT_EQ(power->instances.size(), c.powerPickup ? 1u : 0u);
    // Only the first gun type and the power pickup can be delivered; the one that was not
    // delivered has an empty log and is skipped.
    for (LoggedTemplate* delivered : {guns[0].get(), power.get()}) {
        if (delivered->instances.empty()) continue;
        const MoveItem& fall = *delivered->instances[0]->GetComponent<MoveItem>();
        EXPECT_EQ(fall.startPosition, (Vector3{0, 6, 0}));
        EXPECT_EQ(fall.targetPosition, (Vector3{0, -6, 0}));
    }
}

INSTANTIATE_TEST_SUITE_P(Shop, RandomBulletEnemyBought,
                         ::testing::Values(BoughtCase{"GunPickup", 1, true, false, 0, 15},
                                           BoughtCase{"PowerPickup", 2, false, true, 0, 4},
                                           BoughtCase{"ShieldIsTheShipsBusiness", 3, false, false, 3, 4},
                                           BoughtCase{"Nothing", 0, false, false, 0, 4}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace henstorm::test
