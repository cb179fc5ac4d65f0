#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "platform/physics/ColliderOutline.h"

namespace henstorm {
namespace {

b2CircleShape Circle(float radius, b2Vec2 center = b2Vec2_zero) {
    b2CircleShape circle;
    circle.m_radius = radius;
    circle.m_p = center;
    return circle;
}

b2PolygonShape Box(float halfWidth, float halfHeight, float angle = 0, b2Vec2 center = b2Vec2_zero) {
    b2PolygonShape box;
    box.SetAsBox(halfWidth, halfHeight, center, angle);
    return box;
}

// The finder's verdict must be Box2D's own for sensors, also within the polygon skin and at corners.
TEST(ColliderOutlineTest, OverlapAgreesWithBox2DForEveryPairingOfShapes) {
    const b2CircleShape circle = Circle(0.3f);
    const b2CircleShape offsetCircle = Circle(0.1f, {0.2f, -0.1f});
    const b2PolygonShape bullet = Box(0.06f, 0.2f);
    const b2PolygonShape turned = Box(0.17f, 0.28f, 0.6f, {0.05f, 0.02f});
    const b2PolygonShape wide = Box(7, 1);
    const b2Shape* shapes[] = {&circle, &offsetCircle, &bullet, &turned, &wide};
    int touching = 0, apart = 0;
    for (const b2Shape* a : shapes) {
        for (const b2Shape* b : shapes) {
            const ColliderOutline outlineA = ColliderOutline::Of(*a), outlineB = ColliderOutline::Of(*b);
            const b2Transform poseA({0.1f, -0.2f}, b2Rot(0.3f));
            // Sweep b past a on a fine grid and a few turns, so the edges of touching are crossed.
            for (float x = -8.0f; x <= 8.0f; x += 0.0137f) {
                for (const float y : {-1.2f, -0.51f, -0.33f, 0.0f, 0.27f, 0.5f, 1.03f}) {
                    for (const float angle : {0.0f, 0.7f, 2.1f}) {
                        const b2Transform poseB({x, y}, b2Rot(angle));
                        const bool expected = b2TestOverlap(a, 0, b, 0, poseA, poseB);
                        const bool got = Overlap(outlineA.Placed(poseA), outlineB.Placed(poseB));
                        ASSERT_EQ(got, expected) << "shapes " << a->GetType() << "/" << b->GetType()
                                                 << " at " << x << ", " << y << " turned " << angle;
                        ++(expected ? touching : apart);
                    }
                }
            }
        }
    }
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

// Two boxes are told apart or together by their extents unless near either verdict's edge, where the
// corners decide, to the last bit: wherever the verdict flips along a sweep, the stretch around it is
// walked in steps of a few millionths of a unit.
TEST(ColliderOutlineTest, BoxesAgreeWithTheCornerByCornerTestRightAtTheEdgeOfTouching) {
    const b2PolygonShape bullet = Box(0.06f, 0.2f), turned = Box(0.17f, 0.28f, 0.6f, {0.05f, 0.02f});
    const ColliderOutline outlineA = ColliderOutline::Of(bullet), outlineB = ColliderOutline::Of(turned);
    const b2Transform poseA({3.1f, -4.2f}, b2Rot(0.3f));
    const float coarse = 0.01f;
    int edges = 0;
    for (const float angle : {0.0f, 0.3f, 1.5707964f, 2.1f})
        for (const float y : {-4.6f, -4.35f, -4.2f, -3.9f}) {
            auto truth = [&](float x) {
                return OverlapByCorners(outlineA.Placed(poseA), outlineB.Placed(b2Transform({x, y}, b2Rot(angle))));
            };
            for (float x = 2.3f; x < 3.9f; x += coarse) {
                if (truth(x) == truth(x + coarse)) continue;
                ++edges;
                for (int step = 0; step <= 2000; ++step) {
                    const float at = x + coarse * static_cast<float>(step) / 2000.0f;
                    const b2Transform poseB({at, y}, b2Rot(angle));
                    ASSERT_EQ(Overlap(outlineA.Placed(poseA), outlineB.Placed(poseB)), truth(at))
                        << "at " << at << ", " << y << " turned " << angle;
                }
            }
        }
    EXPECT_GT(edges, 20);
}

TEST(ColliderOutlineTest, ContainsAgreesWithBox2DsPointTestAndBoundsHoldTheSkin) {
    const b2CircleShape circle = Circle(0.5f, {0.1f, 0.1f});
    const b2PolygonShape box = Box(0.4f, 0.2f, 0.5f);
    const b2Transform pose({1, 2}, b2Rot(-0.4f));
    for (const b2Shape* shape : {static_cast<const b2Shape*>(&circle), static_cast<const b2Shape*>(&box)}) {
        const ColliderOutline placed = ColliderOutline::Of(*shape).Placed(pose);
        b2AABB expected;
        shape->ComputeAABB(&expected, pose, 0);
        EXPECT_NEAR(placed.bounds.lowerBound.x, expected.lowerBound.x, 1e-5f);
        EXPECT_NEAR(placed.bounds.upperBound.y, expected.upperBound.y, 1e-5f);
        for (float x = 0; x <= 2; x += 0.05f)
            for (float y = 1; y <= 3; y += 0.05f)
                ASSERT_EQ(placed.Contains({x, y}), shape->TestPoint(pose, {x, y})) << x << ", " << y;
    }
}

}  // namespace
}  // namespace henstorm
