/*
 * Checks that world poses combine correctly down a parent chain, that reparenting keeps the world
 * pose, and that a parent cycle is refused.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// Turning by 90 degrees in floats leaves tiny errors, so components are compared within a
// tolerance.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(TransformTest, WorldPoseFollowsTheParentChainAndReparentingKeepsIt) {
    test::TestWorld world;
    GameObject& parent = world->CreateObject("p");
    GameObject& child = world->CreateObject("c", &parent);
    parent.transform().SetLocalPosition({1, 2, 0});
    parent.transform().SetLocalRotationZ(90);
    parent.transform().SetLocalScale({2, 2, 1});
    child.transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotate, then move: (1, 0) doubles to (2, 0), turns to (0, 2) and shifts by (1,
    // 2) to (1, 4).
    ExpectNear(child.transform().position(), {1, 4, 0});
    EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-4f);

    parent.transform().SetLocalPosition({0, 0, 0});  // the cached child pose must refresh
    ExpectNear(child.transform().position(), {0, 2, 0});

    child.transform().SetParent(nullptr);
    ExpectNear(child.transform().position(), {0, 2, 0});
    ExpectNear(child.transform().localScale(), {2, 2, 1});

    child.transform().SetParent(&parent.transform());
    // The inverse path: (0, 2) turns back to (2, 0) and halves to (1, 0).
    ExpectNear(child.transform().localPosition(), {1, 0, 0});
    child.transform().SetPosition({3, 3, 0});
    ExpectNear(child.transform().position(), {3, 3, 0});
    EXPECT_EQ(parent.transform().Find("c"), &child.transform());
}

TEST(TransformTest, ParentingIntoItsOwnSubtreeIsRefused) {
    test::TestWorld world;
    GameObject& a = world->CreateObject("a");
    GameObject& b = world->CreateObject("b", &a);
    // Accepting this would make a and b each other's parent, so a walk up the chain would never
    // end.
    a.transform().SetParent(&b.transform());
    EXPECT_EQ(a.transform().parent(), nullptr);
}

}  // namespace
}  // namespace henstorm
