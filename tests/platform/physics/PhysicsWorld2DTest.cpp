/*
 * Checks how a world comes by its physics module and how OverlapPoint picks a collider. No test
 * here steps the world, so the answers must come from the current transforms, sizes and enabled
 * states. Where several colliders contain the point, the one with the lowest z wins.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

TEST(PhysicsWorld2DTest, OfAddsOneModulePerWorld) {
    test::TestWorld world;
    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world.world());
    world->CreateObject("a").AddComponent<CircleCollider2D>();
    EXPECT_EQ(&PhysicsWorld2D::Of(world.world()), &physics);
    EXPECT_EQ(world->GetModule<PhysicsWorld2D>(), &physics);
}

TEST(PhysicsWorld2DTest, OverlapPointFindsTheNearestEnabledColliderWithoutAStep) {
    test::TestWorld world;
    GameObject& back = world->CreateObject("back");
    auto& backCollider = back.AddComponent<CircleCollider2D>();
    backCollider.radius = 1;
    GameObject& front = world->CreateObject("front");
    front.transform().SetPosition({0.5f, 0, -1});
    auto& frontCollider = front.AddComponent<BoxCollider2D>();
    GameObject& far = world->CreateObject("far");
    far.transform().SetPosition({5, 0});
    auto& farCollider = far.AddComponent<CircleCollider2D>();
    GameObject& turned = world->CreateObject("turned");
    turned.transform().SetPosition({20, 0});
    turned.transform().SetRotationZ(45);
    auto& turnedCollider = turned.AddComponent<BoxCollider2D>();
    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world.world());

    EXPECT_EQ(physics.OverlapPoint({0.6f, 0}), &frontCollider);  // both contain it; front has the lower z
    // Inside the back circle of radius 1, but left of the front box, which spans x from 0 to 1.
    EXPECT_EQ(physics.OverlapPoint({-0.6f, 0}), &backCollider);
    EXPECT_EQ(physics.OverlapPoint({5, 0.4f}), &farCollider);
    EXPECT_EQ(physics.OverlapPoint({3, 0}), nullptr);
    EXPECT_EQ(physics.OverlapPoint({20.65f, 0}), &turnedCollider);  // a corner, after the turn
    // The turned box reaches about 0.707 along each axis and ends where |dx| + |dy| passes that.
    // Here the sum is 0.9, so the point is outside, though an unturned box with half size 0.5
    // would contain it.
    EXPECT_EQ(physics.OverlapPoint({20.45f, 0.45f}), nullptr);

    front.SetActive(false);
    EXPECT_EQ(physics.OverlapPoint({0.6f, 0}), &backCollider);
    backCollider.SetEnabled(false);
    EXPECT_EQ(physics.OverlapPoint({-0.6f, 0}), nullptr);

    far.transform().SetPosition({8, 0});
    far.transform().SetLocalScale({3, 3, 1});
    EXPECT_EQ(physics.OverlapPoint({5, 0}), nullptr);
    // Scale 3 makes the radius 1.5, so the circle around x = 8 reaches 9.5. The old centre at x =
    // 5 is now 3 away and outside.
    EXPECT_EQ(physics.OverlapPoint({9.4f, 0}), &farCollider);
}

}  // namespace
}  // namespace henstorm
