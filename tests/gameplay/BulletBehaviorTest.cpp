/*
 * Checks the life of a player's bullet: its straight flight, its release at a target or screen
 * edge, and what a hit does to enemies, the boss, the score and the drops. Fire and Enemy spawn
 * objects from templates and set their fields afterwards, as a gun or wave would, and Hit calls
 * the bullet's trigger handler directly so that most tests need no physics. Logged templates
 * record where coins, clovers and effects appear. Released objects are looked at after a world
 * step and through ObjectRef, which turns false once its object is gone.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ShipFixture.h"
#include "gameplay/BulletBehavior.h"
#include "gameplay/HealthBar.h"
#include "gameplay/MoveEnemy.h"
#include "gameplay/RandomBulletEnemy.h"
#include "gameplay/StopHitBullet.h"
#include "meta/FXSound.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Pool.h"
#include "platform/render/SpriteRenderer.h"

namespace henstorm::test {
namespace {

std::shared_ptr<const AnimatorController> HitFlashController() {
    AnimatorController controller;
    controller.parameters = {{"Hit", AnimatorParameter::Type::Trigger}};
    controller.states = {{"Fly", {"fly", 1, true, {}, {}}}};
    std::string error;
    // The controller is linked while it can still be changed; after this it is shared as const. A
    // failed link is reported here but does not stop the test.
    EXPECT_TRUE(controller.Link(error)) << error;
    return std::make_shared<const AnimatorController>(std::move(controller));
}

// An enemy as its template has it: `MoveEnemy` holding still, a collider, and an animated child that
// ends its own hit flash.
void MakeEnemy(GameObject& root, const char* tag) {
    root.SetTag(tag);
    auto& move = root.AddComponent<MoveEnemy>();
    // Without this the enemy could wander off, and the tests compare drop positions with the exact
    // spot where it was placed.
    move.beginMove = false;
    root.AddComponent<CircleCollider2D>().isTrigger = true;
    // The animator sits on a child, as in the real template, so the bullet has to look below the
    // enemy's root to start the flash.
    GameObject& body = World::Current().CreateObject("Body", &root);
    body.AddComponent<Animator>().controller = HitFlashController();
    body.AddComponent<StopHitBullet>();
}

class BulletBehaviorTest : public ShipFixture {
protected:
    BulletBehaviorTest() {
        GameObject& house = world->CreateObject("ChickenHouse");
        drops = &house.AddComponent<RandomBulletEnemy>();
        drops->chickenDieEF = &deathEffect.prefab;
        // Gives the house its first frame before a test body runs, so the item roll is ready for
        // the first kill.
        world.Step();
    }

    // A bullet in flight from `start` to `target`, set up as a gun does.
    BulletBehavior& Fire(Vector3 start, Vector3 target, int damage = 1) {
        // The fields are filled in after the spawn but before the next world step. The bullet
        // begins its flight on its first frame, so no step may come between the spawn and these
        // assignments.
        GameObject* shot = Pool::Spawn(bulletTemplate.prefab, start);
        auto& bullet = *shot->GetComponent<BulletBehavior>();
        bullet.startPosition = start;
        bullet.targetPosition = target;
        bullet.damage = damage;
        bullet.CoinTemplate = &coin.prefab;
        bullet.CloverTemplate = &clover.prefab;
        bullet.BossDie_EF = &bossExplosion.prefab;
        return bullet;
    }
    MoveEnemy& Enemy(LoggedTemplate& kind, Vector3 at, int heath, int bonus = 10, int chickenValue = 1) {
        auto& enemy = *Pool::Spawn(kind.prefab, at)->GetComponent<MoveEnemy>();
        enemy.Heath = heath;
        enemy.scoreBonus = bonus;
        enemy.ChickenValue = chickenValue;
        return enemy;
    }
    static void Hit(BulletBehavior& bullet, const MoveEnemy& target) {
        // Enters the handler as a collision would, but at once and wherever the two objects are.
        // The target must have a CircleCollider2D, since the result is dereferenced unchecked.
        bullet.OnTriggerEnter2D(*target.gameObject().GetComponent<CircleCollider2D>());
    }
    static bool Flashing(const MoveEnemy& enemy) {
        // Hit is a trigger parameter, and GetBool reads it as true while it is set and not yet
        // cleared.
        return enemy.gameObject().GetComponentInChildren<Animator>()->GetBool("Hit");
    }

    LoggedTemplate bulletTemplate{"Bullet", [](GameObject& root) {
                                      root.AddComponent<BulletBehavior>();
                                      root.AddComponent<CircleCollider2D>().isTrigger = true;
                                  }};
    LoggedTemplate chicken{"Chicken", [](GameObject& root) { MakeEnemy(root, "enemy"); }};
    LoggedTemplate boss{"Boss", [](GameObject& root) { MakeEnemy(root, "boss"); }};
    // These are spawned only as results of a hit, so the length of each positions list tells how
    // many were dropped and its entries tell where.
    LoggedTemplate coin{"Coin"}, clover{"Clover"}, deathEffect{"ChickenDie"}, bossExplosion{"BossDie"};
    RandomBulletEnemy* drops = nullptr;
};

// --- flight --------------------------------------------------------------------------------------

struct FlightCase {
    const char* name;
    Vector3 start, target;
    float leavesAfter;  // seconds of flight until it is released
};

class BulletFlight : public BulletBehaviorTest, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(BulletFlight, FliesStraightAtItsSpeedUntilTargetOrEdge) {
    const FlightCase& c = GetParam();
    BulletBehavior& bullet = Fire(c.start, c.target);
    // The bullet disappears during the loop below, so the test follows it through this reference
    // and copies startTime out beforehand.
    ObjectRef shot = bullet.gameObject();
    world.Step();  // the flight starts on the bullet's first frame
    const float startTime = bullet.startTime;
    const Vector3 direction = (c.target - c.start).Normalized();

    float lastSeen = startTime;
    for (int frame = 0; frame < 600 && shot; ++frame) {
        // The expected position is worked out from the start and the elapsed time at 5 units a
        // second, not from the previous frame, so small errors in the movement cannot add up
        // unnoticed.
        const Vector3 expected = c.start + direction * (5.0f * (Time::time() - startTime));
        const Vector3 at = shot->transform().position();
        EXPECT_NEAR(at.x, expected.x, 1e-3f);
        EXPECT_NEAR(at.y, expected.y, 1e-3f);
        lastSeen = Time::time();
        world.Step();
    }
    EXPECT_FALSE(shot) << "released";
    // Release can only happen on a frame, so the last sighting may be up to one frame away from
    // the exact time.
    EXPECT_NEAR(lastSeen - startTime, c.leavesAfter, world.frameSeconds())
        << "in flight until it passes the line";
}

INSTANTIATE_TEST_SUITE_P(
    Flights, BulletFlight,
    ::testing::Values(FlightCase{"UpFromZeroLeavesAtTheTopBeforeItsTarget", {0, 0, 0}, {0, 10.5f, 0}, 1.02f},
                      FlightCase{"AngledLeavesAtTheRightSide", {3, -5, 0}, {5.4f, 5, 0}, 0.3428f},
                      FlightCase{"LeavesAtTheLeftSide", {-3, 0, 0}, {-4, 0, 0}, 0.08f},
                      FlightCase{"ReachesATargetInsideTheBox", {0, -4, 0}, {0, -2, 0}, 0.4f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletBehaviorTest, AReusedBulletFliesItsNewFlight) {
    // With the pool installed, a released bullet is switched off and kept rather than destroyed.
    // That is why the plain pointer below may still be read after the release.
    world->AddModule(std::make_unique<ObjectPool>(world.world(), std::vector<PoolEntry>{{"Bullet"}}));
    GameObject* first = &Fire({0, 0, 0}, {0, 1, 0}).gameObject();
    world.StepSeconds(0.5);
    ASSERT_FALSE(first->activeInHierarchy()) << "released at its target";

    BulletBehavior& again = Fire({1, -4, 0}, {1, 6.5f, 0});
    ASSERT_EQ(&again.gameObject(), first) << "the pool hands the same bullet back";
    // The first frame starts the new flight and the second moves it by 5/60, to about y = -3.917.
    // A start time left over from the first flight would put the bullet much further along.
    world.Step(2);
    EXPECT_NEAR(again.transform().position().y, -4 + 5.0f / 60, 1e-3f) << "starts from its new start";
    EXPECT_TRUE(again.gameObject().activeInHierarchy());
    // The length is measured afresh for the new flight, from -4 to 6.5; the old one was only 1.
    EXPECT_FLOAT_EQ(again.distance, 10.5f);
}

TEST_F(BulletBehaviorTest, DrawsItsLuckyNumberOnItsFirstFrame) {
    // The number is random, so the test draws 40 of them and checks the range, 20 to 29 with both
    // ends included.
    for (int i = 0; i < 40; ++i) {
        BulletBehavior& bullet = Fire({0, 0, 0}, {0, 10.5f, 0});
        world.Step();
        EXPECT_GE(bullet.RandomCheckLucky, 20);
        EXPECT_LE(bullet.RandomCheckLucky, 29);
    }
}

// --- hits on enemies -------------------------------------------------------------------------------

struct EnemyHitCase {
    const char* name;
    int heath, damage;
    bool killed;
};

class BulletEnemyHit : public BulletBehaviorTest, public ::testing::WithParamInterface<EnemyHitCase> {};

TEST_P(BulletEnemyHit, TakesDamageAndAKillScoresDropsAndReleases) {
    const EnemyHitCase& c = GetParam();
    manager->score = 100;
    // A count of 3 is far below the lowest lucky number, 20, so a kill here must not drop a
    // clover.
    manager->checklucky = 3;
    MoveEnemy& enemy = Enemy(chicken, {1, 2, 0}, c.heath, 25);
    ObjectRef enemyRef = enemy.gameObject();
    BulletBehavior& bullet = Fire({1, 1.5f, 0}, {1, 10.5f, 0}, c.damage);
    ObjectRef shot = bullet.gameObject();

    Hit(bullet, enemy);
    // Health and flash are read straight after the hit, while even a killed enemy can still be
    // read. Whether the objects are gone is checked only after a frame has run.
    EXPECT_EQ(enemy.Heath, c.heath - c.damage);
    EXPECT_TRUE(Flashing(enemy)) << "the hit flash starts on the animated child";
    world.Step();
    EXPECT_FALSE(shot) << "the bullet is spent by any hit";

    EXPECT_EQ(static_cast<bool>(enemyRef), !c.killed);
    EXPECT_EQ(manager->score, c.killed ? 125 : 100);
    EXPECT_EQ(manager->checklucky, c.killed ? 4 : 3);
    ASSERT_EQ(coin.positions.size(), c.killed ? 1u : 0u);
    ASSERT_EQ(deathEffect.positions.size(), c.killed ? 1u : 0u);
    if (c.killed) {
        // The bullet and the enemy stand at different heights, 1.5 and 2, so the coin and the
        // effect cannot be mistaken for one another's position.
        EXPECT_EQ(coin.positions[0], Vector3(1, 1.5f, 0)) << "one coin where the bullet was";
        EXPECT_EQ(deathEffect.positions[0], Vector3(1, 2, 0))
            << "the item roll and effect where the enemy was";
    }
    EXPECT_TRUE(clover.positions.empty());
}

// A kill needs health of 0 or less after the hit: 3 - 1 leaves 2 and the enemy lives, while 2 - 2
// = 0 and 1 - 5 = -4 both kill. A hit with no damage still starts the flash and spends the bullet.
INSTANTIATE_TEST_SUITE_P(Damage, BulletEnemyHit,
                         ::testing::Values(EnemyHitCase{"Wounded", 3, 1, false},
                                           EnemyHitCase{"KilledAtZero", 2, 2, true},
                                           EnemyHitCase{"KilledBelowZero", 1, 5, true},
                                           EnemyHitCase{"ZeroDamageOnlyFlashes", 1, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletBehaviorTest, KillOnTheLuckyCountDropsACloverAndRestartsTheCount) {
    BulletBehavior& bullet = Fire({0, 0, 0}, {0, 10.5f, 0});
    world.Step();
    // The count is matched to the number this bullet drew, which is known only once it has been
    // fired. Each bullet draws its own, so the second half reads it again from the next one.
    manager->checklucky = bullet.RandomCheckLucky;
    Hit(bullet, Enemy(chicken, {0, 1, 0}, 1));
    ASSERT_EQ(clover.positions.size(), 1u);
    EXPECT_EQ(clover.positions[0], bullet.transform().position());
    EXPECT_EQ(manager->checklucky, 1) << "restarted at 0, then the kill itself";

    BulletBehavior& next = Fire({0, 0, 0}, {0, 10.5f, 0});
    world.Step();
    // One short of the lucky number, the kill raises the count to the number itself but drops
    // nothing: the comparison comes before the kill is counted.
    manager->checklucky = next.RandomCheckLucky - 1;
    Hit(next, Enemy(chicken, {0, 1, 0}, 1));
    EXPECT_EQ(clover.positions.size(), 1u) << "no clover off the lucky count";
    EXPECT_EQ(manager->checklucky, next.RandomCheckLucky);
}

TEST_F(BulletBehaviorTest, HitsBeforeTheFirstFrameAlreadyCarryTheLuckyNumber) {
    manager->checklucky = 0;
    BulletBehavior& bullet = Fire({0, 0, 0}, {0, 10.5f, 0});
    // No step comes between firing and hitting. The clover list is the check that matters here,
    // since a lucky kill would also leave the count at 1, by restarting at 0 and then adding
    // itself.
    Hit(bullet, Enemy(chicken, {0, 0, 0}, 1));
    EXPECT_TRUE(clover.positions.empty()) << "an unset lucky number would match a count of 0";
    EXPECT_EQ(manager->checklucky, 1);
}

TEST_F(BulletBehaviorTest, IgnoredOnceTheRunIsOverAndByOtherBodies) {
    MoveEnemy& enemy = Enemy(chicken, {2, 1, 0}, 1);  // off the flight path
    BulletBehavior& bullet = Fire({0, 0, 0}, {0, 10.5f, 0});
    manager->gameOver = true;
    Hit(bullet, enemy);
    EXPECT_EQ(enemy.Heath, 1);
    EXPECT_FALSE(Flashing(enemy));

    // The run is going again, so the two bodies below are ignored for their own reasons: the rock
    // has a MoveEnemy but the wrong tag, and the bare object has the tag but no MoveEnemy. A hit
    // needs both.
    manager->gameOver = false;
    GameObject& rock = world->CreateObject("Rock");
    rock.SetTag("Untagged");
    rock.AddComponent<MoveEnemy>().Heath = 1;
    bullet.OnTriggerEnter2D(rock.AddComponent<CircleCollider2D>());
    GameObject& bare = world->CreateObject("Bare");
    bare.SetTag("enemy");
    bullet.OnTriggerEnter2D(bare.AddComponent<CircleCollider2D>());
    EXPECT_EQ(rock.GetComponent<MoveEnemy>()->Heath, 1);

    world.Step();
    EXPECT_TRUE(bullet.gameObject().activeInHierarchy()) << "the bullet flies on";
    EXPECT_TRUE(coin.positions.empty());
}

TEST_F(BulletBehaviorTest, FlyingIntoAnEnemyKillsIt) {
    // This one goes through real collisions instead of Hit. The enemy has health 2 and each bullet
    // takes 1, so the first only wounds it and the second kills. Their starts are 2 and 3 units
    // below it, at most 0.6 s away, which fits into the one second stepped. Score and coin come
    // once, for the kill and not for each hit.
    MoveEnemy& enemy = Enemy(chicken, {0.5f, 2, 0}, 2, 40);
    ObjectRef enemyRef = enemy.gameObject();
    Fire({0.5f, 0, 0}, {0.5f, 10.5f, 0}, 1);
    Fire({0.5f, -1, 0}, {0.5f, 9.5f, 0}, 1);
    world.StepSeconds(1);
    EXPECT_FALSE(enemyRef);
    EXPECT_EQ(manager->score, 40);
    EXPECT_EQ(coin.positions.size(), 1u);
}

TEST_F(BulletBehaviorTest, StopHitBulletEndsTheFlash) {
    // Health 5 lets the enemy survive the hit, so its animator is still there to be asked about
    // the flash.
    MoveEnemy& enemy = Enemy(chicken, {0, 1, 0}, 5);
    world.Step();
    Hit(Fire({0, 0, 0}, {0, 10.5f, 0}), enemy);
    ASSERT_TRUE(Flashing(enemy));
    enemy.gameObject().GetComponentInChildren<StopHitBullet>()->stop_animation();
    EXPECT_FALSE(Flashing(enemy));
}

struct DeathSoundCase {
    const char* name;
    int chickenValue;
    bool chickenClips, stoneClip;
    bool plays;
};

class BulletDeathSound : public BulletBehaviorTest, public ::testing::WithParamInterface<DeathSoundCase> {};

TEST_P(BulletDeathSound, PlaysTheKindsClip) {
    const DeathSoundCase& c = GetParam();
    // The sound component is given pointers to these clips, so they are static and outlive each
    // test's world.
    static const AudioClip die{"die", 1}, stone{"stone", 1};
    GameObject& player = world->CreateObject("FXSound");
    // Otherwise the source could already be playing before the hit, and isPlaying would say
    // nothing about the kill.
    player.AddComponent<AudioSource>().playOnAwake = false;
    auto& sound = player.AddComponent<FXSound>();
    // The same clip fills all three slots, so the result does not depend on which of them gets
    // played.
    if (c.chickenClips) sound.ChickenDie = {&die, &die, &die};
    if (c.stoneClip) sound.StoneDestruction = &stone;
    world.Step();
    ASSERT_EQ(FXSound::THIS, &sound);

    Hit(Fire({0, 0, 0}, {0, 10.5f, 0}), Enemy(chicken, {0, 1, 0}, 1, 10, c.chickenValue));
    EXPECT_EQ(sound.fxSound->isPlaying(), c.plays);
}

// Value 1 plays a chicken clip and value 2 the stone clip. The cases that supply only the other
// kind's clip show that one does not stand in for the other, and value 3 stays silent even with
// both present.
INSTANTIATE_TEST_SUITE_P(Kinds, BulletDeathSound,
                         ::testing::Values(DeathSoundCase{"Chicken", 1, true, false, true},
                                           DeathSoundCase{"ChickenHasNoStoneSound", 1, false, true, false},
                                           DeathSoundCase{"Rock", 2, false, true, true},
                                           DeathSoundCase{"RockHasNoChickenSound", 2, true, false, false},
                                           DeathSoundCase{"OtherKindIsSilent", 3, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- hits on the boss ------------------------------------------------------------------------------

TEST_F(BulletBehaviorTest, BossTakesHitsThenDropsTenToNineteenCoins) {
    GameObject& bar = world->CreateObject("BossBar");
    bar.SetTag("heathboss");
    auto& barSprite = bar.AddComponent<SpriteRenderer>();
    // The boss is in the world with its health of 3 before the bar has its first frame, so the bar
    // can take 3 as its maximum.
    MoveEnemy& theBoss = Enemy(boss, {0, 3, 0}, 3, 500);
    ObjectRef bossRef = theBoss.gameObject();
    auto& health = bar.AddComponent<HealthBar>();
    world.Step();
    ASSERT_EQ(health.maxHealth, 3);

    Hit(Fire({0, 2, 0}, {0, 10.5f, 0}, 2), theBoss);
    world.Step();
    EXPECT_EQ(theBoss.Heath, 1);
    EXPECT_EQ(health.currentHealth, 1) << "the bar goes down with the hit";
    EXPECT_TRUE(bossRef);
    EXPECT_TRUE(coin.positions.empty());
    EXPECT_TRUE(barSprite.enabled());

    // The bullet is placed away from the boss at (0, 3), so the position checks below can tell the
    // coins, dropped at the bullet, from the explosion, shown at the boss.
    BulletBehavior& last = Fire({0.5f, 2.5f, 0}, {0.5f, 10.5f, 0}, 2);
    ObjectRef lastRef = last.gameObject();
    Hit(last, theBoss);
    world.Step();
    EXPECT_FALSE(bossRef);
    EXPECT_FALSE(lastRef);
    EXPECT_EQ(manager->score, 500);
    EXPECT_GE(coin.positions.size(), 10u);
    EXPECT_LE(coin.positions.size(), 19u);
    for (const Vector3& p : coin.positions)
        EXPECT_EQ(p, Vector3(0.5f, 2.5f, 0)) << "coins where the bullet was";
    ASSERT_EQ(bossExplosion.positions.size(), 1u);
    EXPECT_EQ(bossExplosion.positions[0], Vector3(0, 3, 0)) << "the explosion where the boss was";
    EXPECT_FALSE(barSprite.enabled()) << "the health bar is hidden";
    // The second hit takes 2 from a health of 1, and the bar shows the resulting -1 without
    // stopping at zero.
    EXPECT_EQ(health.currentHealth, -1);
    EXPECT_TRUE(deathEffect.positions.empty()) << "no item roll for a boss";
}

TEST_F(BulletBehaviorTest, BossCoinCountStaysInRange) {
    // The number of coins is random, so 30 bosses are killed, each with a single hit, and the
    // coins of each kill are counted from the total before it.
    for (int i = 0; i < 30; ++i) {
        const std::size_t before = coin.positions.size();
        Hit(Fire({0, 0, 0}, {0, 10.5f, 0}), Enemy(boss, {0, 3, 0}, 1));
        const std::size_t dropped = coin.positions.size() - before;
        EXPECT_GE(dropped, 10u);
        EXPECT_LE(dropped, 19u);
    }
}

}  // namespace
}  // namespace henstorm::test
