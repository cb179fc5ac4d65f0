/*
 * Runs rigidbodies for whole seconds and compares their transforms with the expected motion. Data
 * flows both ways: a simulated body writes its position to the transform, while a collider without
 * a rigidbody takes its position from the transform. The tests cover each body type, the switch
 * between the two directions when a rigidbody is added or disabled, and sizes that make no usable
 * shape.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/GameObject.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/PhysicsWorld2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// One second of frames: 50 fixed steps of 0.02 s.
constexpr int kSecond = 60;

// The defaults describe an ordinary falling body, so a case names just what differs from that.
struct BodySetup {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    bool simulated = true;
    Vector2 velocity;
};

// The object is built inactive so that type, gravity and velocity are in place before SetActive
// switches it on. The z of the position is passed through for the depth check.
GameObject& MakeBody(World& world, Vector3 at, BodySetup setup) {
    GameObject& object = world.CreateObject("body", nullptr, false);
    object.transform().SetPosition(at);
    auto& body = object.AddComponent<Rigidbody2D>();
    body.bodyType = setup.type;
    body.gravityScale = setup.gravityScale;
    body.simulated = setup.simulated;
    body.SetVelocity(setup.velocity);  // kept until the body exists
    object.AddComponent<BoxCollider2D>();
    object.SetActive(true);
    return object;
}

TEST(Rigidbody2DTest, BodiesMoveByTypeAndTheirTransformsFollow) {
    using enum RigidbodyType2D;
    struct Case {
        const char* name;
        BodySetup setup;
        Vector2 after;  // position after one second, starting at (0, 10)
    };
    // Box2D integrates velocity first: after n steps of dt the fall is g dt^2 n(n+1)/2 = 5.003 m.
    const Case cases[] = {
        {"falls under gravity", {Dynamic, 1, true, {}}, {0, 4.997f}},
        {"no gravity keeps its velocity", {Dynamic, 0, true, {1, 0}}, {1, 10}},
        {"kinematic moves by velocity only", {Kinematic, 1, true, {2, 1}}, {2, 11}},
        {"static never moves", {Static, 1, true, {2, 0}}, {0, 10}},
        {"not simulated stays put", {Dynamic, 1, false, {}}, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TestWorld world;
        GameObject& object = MakeBody(world.world(), {0, 10, 3}, c.setup);
        world.Step(kSecond);
        Vector3 p = object.transform().position();
        EXPECT_NEAR(p.x, c.after.x, 0.01f);
        EXPECT_NEAR(p.y, c.after.y, 0.01f);
        EXPECT_EQ(p.z, 3);  // depth is the engine's, not the physics'
    }
}

TEST(Rigidbody2DTest, VelocityReadsTheBodyAndSurvivesDisabling) {
    test::TestWorld world;
    GameObject& object = MakeBody(world.world(), {0, 0}, {});
    world.Step(kSecond);
    auto& body = *object.GetComponent<Rigidbody2D>();
    // 50 steps of 0.02 s at 9.81 add up to a speed of 9.81 downwards.
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.01f);

    body.SetEnabled(false);
    EXPECT_NEAR(body.velocity().y, -9.81f, 0.01f);
    const float y = object.transform().position().y;
    world.Step(kSecond);
    // An exact comparison, because a disabled body must not move at all, although it still reports
    // the speed it had.
    EXPECT_EQ(object.transform().position().y, y);
}

TEST(Rigidbody2DTest, ADynamicBodyRestsOnATransformMovedFloorAndIsCarriedByIt) {
    test::TestWorld world;
    GameObject& floor = world->CreateObject("floor");
    // Without a rigidbody the floor is placed by its transform, and the ball landing on it must
    // not push it away.
    floor.AddComponent<BoxCollider2D>().size = {10, 1};
    GameObject& ball = world->CreateObject("ball");
    ball.transform().SetPosition({0, 3});
    ball.AddComponent<Rigidbody2D>();
    ball.AddComponent<CircleCollider2D>();

    world.Step(2 * kSecond);
    EXPECT_NEAR(ball.transform().position().y, 1.0f, 0.02f);  // floor top 0.5 plus radius 0.5
    EXPECT_EQ(floor.transform().position(), Vector3(0, 0, 0));

    for (int frame = 0; frame < kSecond; ++frame) {  // lift the floor by 1 over a second
        floor.transform().Translate({0, 1.0f / kSecond, 0});
        world.Step(1);
    }
    // A further second lets the ball settle after the lift. The floor is now at 1, so the ball's
    // centre belongs at 1 + 0.5 + 0.5 = 2.
    world.Step(kSecond);
    EXPECT_NEAR(floor.transform().position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(ball.transform().position().y, 2.0f, 0.02f);
}

TEST(Rigidbody2DTest, CollidersRideTheNearestRigidbodyEvenWhenItComesLater) {
    test::TestWorld world;
    GameObject& parent = world->CreateObject("parent");
    auto& parentCollider = parent.AddComponent<CircleCollider2D>();
    GameObject& child = world->CreateObject("child", &parent);
    child.transform().SetLocalPosition({2, 0, 0});
    auto& childCollider = child.AddComponent<BoxCollider2D>();
    // Added after both colliders, so the parent's own collider and the child's must both change
    // over to this body.
    auto& body = parent.AddComponent<Rigidbody2D>();
    PhysicsWorld2D& physics = PhysicsWorld2D::Of(world.world());

    world.Step(kSecond);
    const Vector2 fallen = parent.transform().position().xy();
    EXPECT_NEAR(fallen.y, -5.0f, 0.1f);
    EXPECT_EQ(physics.OverlapPoint(fallen), &parentCollider);
    EXPECT_EQ(physics.OverlapPoint(fallen + Vector2{2, 0}), &childCollider);
    // Neither collider may be left behind at the place where it was created.
    EXPECT_EQ(physics.OverlapPoint({0, 0}), nullptr);

    // Without the rigidbody both follow their transforms again, and stay where they are.
    body.SetEnabled(false);
    world.Step(kSecond);
    EXPECT_EQ(parent.transform().position().xy(), fallen);
    EXPECT_EQ(physics.OverlapPoint(fallen + Vector2{2, 0}), &childCollider);
}

// Zero, negative, NaN and infinite sizes each go through a circle and a box. The usual fall of
// about 5 m in a second shows that the body still moves normally and that its position has not
// turned into NaN.
TEST(Rigidbody2DTest, DegenerateSizesGiveATinyColliderInsteadOfACrash) {
    const float bad[] = {0, -1, std::numeric_limits<float>::quiet_NaN(),
                         std::numeric_limits<float>::infinity()};
    for (float value : bad) {
        SCOPED_TRACE(value);
        test::TestWorld world;
        GameObject& circle = world->CreateObject("circle");
        circle.AddComponent<Rigidbody2D>();
        circle.AddComponent<CircleCollider2D>().radius = value;
        GameObject& box = world->CreateObject("box");
        box.transform().SetPosition({5, 0});
        box.AddComponent<Rigidbody2D>();
        box.AddComponent<BoxCollider2D>().size = {value, value};
        world.Step(kSecond);
        EXPECT_NEAR(circle.transform().position().y, -5.0f, 0.1f);
        EXPECT_NEAR(box.transform().position().y, -5.0f, 0.1f);
    }
}

}  // namespace
}  // namespace henstorm
