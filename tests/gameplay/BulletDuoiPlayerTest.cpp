/*
 * Checks a homing bullet that steers at the ship, turns to face it and ends by its own clock and
 * not by arrival. The tests place a bullet, give it a lifetime and advance in frames of an eighth
 * of a second, so a lifetime of 0.5 s ends on the fourth frame. The last test adds a pool to show
 * that a recycled bullet starts its clock again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "EnemyFixture.h"
#include "gameplay/BulletDuoiPlayer.h"
#include "platform/pool/ObjectPool.h"
#include "platform/pool/Pool.h"

namespace henstorm::test {
namespace {

class BulletDuoiPlayerTest : public EnemyFixture {
protected:
    BulletDuoiPlayer& Homing(Vector3 at, float lifetime) {
        GameObject& object = world->CreateObject("HomingBullet");
        object.transform().SetPosition(at);
        BulletDuoiPlayer& bullet = object.AddComponent<BulletDuoiPlayer>();
        bullet.timeDieBullet = lifetime;
        return bullet;
    }
    // Rotating the up vector (0, 1) by the angle a gives (-sin a, cos a); at 90 degrees that is
    // (-1, 0), pointing left.
    static Vector3 Up(const Transform& t) {
        const float a = t.rotationZ() * 3.1415927f / 180;
        return {-std::sin(a), std::cos(a), 0};
    }
};

TEST_F(BulletDuoiPlayerTest, FollowsTheShipWithItsUpAxisPointingAtIt) {
    Player& ship = Ship();
    ship.transform().parent()->SetPosition({2, -3, 0});
    BulletDuoiPlayer& bullet = Homing({0, 3, 0}, 10);
    Frames(4);
    const Vector3 here = bullet.transform().position();
    EXPECT_NEAR(Vector3::Distance(here, {0, 3, 0}), 4 * kFrame * 3, 1e-4) << "3 units per second";
    const Vector3 toShip = (Vector3{2, -3, 0} - here).Normalized();
    EXPECT_NEAR(Up(bullet.transform()).x, toShip.x, 1e-4);
    EXPECT_NEAR(Up(bullet.transform()).y, toShip.y, 1e-4);

    ship.transform().parent()->SetPosition({-2, -3, 0});
    Frames(2);
    EXPECT_EQ(bullet.endPosition, (Vector3{-2, -3, 0}));
    EXPECT_LT(Up(bullet.transform()).x, 0) << "it turns after the ship";
}

TEST_F(BulletDuoiPlayerTest, VanishesWhereverItIsWhenItsLifetimeIsUp) {
    // The ship is 8 units away and the bullet covers only 1.5 in 0.5 s, so arrival cannot explain
    // its end.
    Ship().transform().parent()->SetPosition({0, -4, 0});
    ObjectRef alive = Homing({0, 4, 0}, 0.5f).gameObject();
    Frames(3);
    EXPECT_TRUE(alive);
    Frames(1);
    EXPECT_FALSE(alive) << "gone after 0.5 s of game time, far from the ship";
}

TEST_F(BulletDuoiPlayerTest, WithoutAShipItWaitsInPlaceUntilItsTimeIsUp) {
    BulletDuoiPlayer& bullet = Homing({1, 2, 0}, 1);
    // The reference can still be tested once the bullet is gone, which the plain C++ reference
    // cannot.
    ObjectRef alive = bullet.gameObject();
    Frames(7);
    ASSERT_TRUE(alive);
    EXPECT_EQ(bullet.transform().position(), (Vector3{1, 2, 0}));
    Frames(1);
    EXPECT_FALSE(alive);
}

TEST_F(BulletDuoiPlayerTest, AReusedBulletLivesItsWholeLifetimeAgain) {
    world->AddModule(std::make_unique<ObjectPool>(world.world(), std::vector<PoolEntry>{{"HomingBullet"}}));
    LoggedTemplate homing(
        "HomingBullet", [](GameObject& root) { root.AddComponent<BulletDuoiPlayer>().timeDieBullet = 0.5f; });
    GameObject* first = Pool::Spawn(homing.prefab, {0, 3, 0});
    Frames(4);
    ASSERT_FALSE(first->activeInHierarchy());
    GameObject* again = Pool::Spawn(homing.prefab, {0, 3, 0});
    ASSERT_EQ(again, first);
    // Three frames are 0.375 s of the second life; a clock carried over from the first would
    // already have run out.
    Frames(3);
    EXPECT_TRUE(again->activeInHierarchy());
}

}  // namespace
}  // namespace henstorm::test
