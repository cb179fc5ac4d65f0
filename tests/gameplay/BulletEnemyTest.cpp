/*
 * Checks bullets that fly straight from a start to a target and are released at the target or on
 * leaving the play area, whichever comes first. Bullets are spawned from a pool and given their
 * route before any frame runs; their first frame stamps the start time and later positions follow
 * from the time elapsed since. Most timing uses frames of 1/64 s, which binary floats hold
 * exactly. The burst tests skip the flight and call the effect directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EnemyFixture.h"
#include "gameplay/BulletEnemy.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Pool.h"

namespace henstorm::test {
namespace {

// Straight bullets come from a pool that keeps them, so a released one can still be looked at.
class BulletEnemyTest : public EnemyFixture {
protected:
    BulletEnemyTest() {
        world->AddModule(
            std::make_unique<ObjectPool>(world.world(), std::vector<PoolEntry>{{"EnemyBullet"}}));
    }

    BulletEnemy& Bullet(Vector3 from, Vector3 to, float speed = 5) {
        // The route is set after spawning, so it must be complete before the next frame, when the
        // flight begins.
        BulletEnemy& bullet = *Pool::Spawn(shot.prefab, from)->GetComponent<BulletEnemy>();
        bullet.startPosition = from;
        bullet.targetPosition = to;
        bullet.speed = speed;
        return bullet;
    }

    /// Runs frames of 1/64 s until the bullet is released; returns where it was then.
    Vector3 ReleasedAt(BulletEnemy& bullet, int maxFrames = 200) {
        GameObject& object = bullet.gameObject();
        // The frame limit stops the loop if the bullet never goes. At the default 200 frames that
        // is 3.125 s, while the 8.5 units from y 3 to -5.5 take 1.7 s at speed 5.
        for (int i = 0; i < maxFrames && object.activeInHierarchy(); ++i) Frames(1, 1.0f / 64);
        EXPECT_FALSE(object.activeInHierarchy()) << "the bullet is still flying";
        return object.transform().position();
    }

    LoggedTemplate shot{"EnemyBullet", [](GameObject& root) { root.AddComponent<BulletEnemy>(); }};
};

TEST_F(BulletEnemyTest, ABulletDroppedFromYThreeGoesAtTheBottomEdgeBeforeItsTarget) {
    const Vector3 last = ReleasedAt(Bullet({0, 3, 1}, {0, -7.5f, 1}));
    EXPECT_LT(last.y, -5.5f);
    // One frame at speed 5 moves the bullet 5/64, about 0.078 units, so it can overshoot the edge
    // by no more than that.
    EXPECT_GT(last.y, -5.5f - 5.0f / 64 - 1e-4f) << "released on the first frame past the edge";
}

TEST_F(BulletEnemyTest, FliesInAStraightLineAtItsSpeedFromItsFirstFrame) {
    // Moving the clock off zero first shows that the start time is really taken from it.
    Frames(3);
    BulletEnemy& bullet = Bullet({1, 3, 1}, {1, -7.5f, 1}, 4);
    Frames(1, 1.0f / 64);
    EXPECT_FLOAT_EQ(bullet.startTime, 3 * kFrame + 1.0f / 64);
    EXPECT_FLOAT_EQ(bullet.distance, 10.5f);
    // The first frame leaves the bullet at its start, so these 32 account for the whole move: 0.5
    // s at speed 4 is 2 units, from y 3 to 1.
    Frames(32, 1.0f / 64);
    EXPECT_NEAR(bullet.transform().position().y, 1, 1e-5) << "half a second at 4 units per second";
    EXPECT_EQ(bullet.transform().position().x, 1);
}

struct BoundsCase {
    const char* name;
    Vector3 from, to;
    int framesAlive;  // frames of 1/64 s until it is released; -1: still flying after 10
};

class BulletEnemyBounds : public BulletEnemyTest, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(BulletEnemyBounds, ReleasedAtItsTargetOrOutsideThePlayArea) {
    const BoundsCase& c = GetParam();
    ObjectRef alive = Bullet(c.from, c.to, 8).gameObject();
    int seen = 0;
    // The reference turns false on release even though the pool keeps the object, so the loop ends
    // on the frame of the release.
    for (; seen < 10 && alive; ++seen) Frames(1, 1.0f / 64);
    EXPECT_EQ(alive ? -1 : seen, c.framesAlive);
}

// At speed 8 a bullet moves 1/8 unit a frame. The target half a unit away takes four moving frames
// after the one that stamps the start, hence 5. Starts already outside go on frame 1.
INSTANTIATE_TEST_SUITE_P(
    Area, BulletEnemyBounds,
    ::testing::Values(BoundsCase{"ShooterRightOfTheArea", {3.5f, 3, 1}, {3.5f, -7.5f, 1}, 1},
                      BoundsCase{"ShooterLeftOfTheArea", {-3.5f, 3, 1}, {-3.5f, -7.5f, 1}, 1},
                      BoundsCase{"ShooterBelowTheBottom", {0, -5.6f, 1}, {0, -16.1f, 1}, 1},
                      BoundsCase{"TargetInsideTheArea", {0, 1, 1}, {0, 0.5f, 1}, 5},
                      BoundsCase{"OnTheEdgeStillFlies", {3.4f, 3, 1}, {3.4f, -7.5f, 1}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletEnemyTest, AReusedBulletTakesANewStartTime) {
    BulletEnemy& first = Bullet({0, 3, 1}, {0, -7.5f, 1});
    ReleasedAt(first);
    BulletEnemy& again = Bullet({0, 3, 1}, {0, -7.5f, 1});
    ASSERT_EQ(&again, &first) << "the pool hands the same bullet out again";
    Frames(1);
    EXPECT_TRUE(again.gameObject().activeInHierarchy());
    // A start time left from the first flight would put the bullet far down its path here.
    EXPECT_EQ(again.transform().position(), (Vector3{0, 3, 1})) << "the flight starts over at the top";
}

struct BurstCase {
    const char* name;
    bool particlesPlaying;
    bool kept;
};

class BulletEnemyBurst : public BulletEnemyTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(BulletEnemyBurst, TheBurstShowsAtTheTargetAndGoesAtOnceIfItsParticlesAreStopped) {
    const bool playing = GetParam().particlesPlaying;
    LoggedTemplate burst("BulletBurst", [playing](GameObject& root) {
        root.AddComponent<ParticleSystem>().playOnAwake = playing;
    });
    BulletEnemy& bullet = Bullet({0, 3, 1}, {0.5f, -7.5f, 1});
    bullet.Template_BulletDestroy = &burst.prefab;
    bullet.PlayParticle();
    ASSERT_EQ(burst.instances.size(), 1u);
    // The bullet has not moved from y 3, so the burst's place comes from the target and not from
    // the bullet.
    EXPECT_EQ(burst.instances[0]->transform().position(), (Vector3{0.5f, -7.5f, 1}));
    Frames(1);
    EXPECT_EQ(static_cast<bool>(burst.instances[0]), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Particles, BulletEnemyBurst,
                         ::testing::Values(BurstCase{"Playing", true, true},
                                           BurstCase{"Stopped", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace henstorm::test
