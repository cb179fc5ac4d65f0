/*
 * Checks that Rotate turns its object about z by 100 degrees per second: 64 frames of 1/64 s take
 * it from 10 to 110.
 */
#include <gtest/gtest.h>

#include "gameplay/Rotate.h"
#include "platform/engine/GameObject.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(RotateTest, SpinsAHundredDegreesPerSecondOfGameTime) {
    TestWorld world{1, 1.0f / 64};
    GameObject& spinner = world->CreateObject("Spinner");
    spinner.transform().SetLocalRotationZ(10);
    spinner.AddComponent<Rotate>();
    world.Step(64);
    EXPECT_NEAR(spinner.transform().localRotationZ(), 110, 1e-3);
}

}  // namespace
}  // namespace henstorm::test
