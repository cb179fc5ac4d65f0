/*
 * Checks that a scrolling background's offset follows its speed in game time, stays within one
 * tile and stops when time is scaled to zero.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/render/ScrollingBackground.h"
#include "platform/render/SpriteLibrary.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(ScrollingBackgroundTest, DriftsInGameTimeWrappedToOneTile) {
    TestWorld world;
    SpriteLibrary::Instance().SetSize("scrollingBackgroundTest.tile", {4, 2});
    auto& background = world->CreateObject("stars").AddComponent<ScrollingBackground>();
    background.sprite = &SpriteLibrary::Instance().Get("scrollingBackgroundTest.tile");
    background.speed = {1, -1};
    world.StepSeconds(1.5);
    EXPECT_NEAR(background.offset().x, 1.5f, 1e-3f);
    EXPECT_NEAR(background.offset().y, 0.5f, 1e-3f) << "-1.5 wrapped into a 2 unit tile";
    // 4.5 seconds in all at speed 1 give 4.5, which wraps in the 4 unit tile to 0.5.
    world.StepSeconds(3);
    EXPECT_NEAR(background.offset().x, 0.5f, 1e-3f);
    Time::SetTimeScale(0);
    world.StepSeconds(1);
    // The time scale is static, so it is restored for later tests.
    Time::SetTimeScale(1);
    EXPECT_NEAR(background.offset().x, 0.5f, 1e-3f) << "paused with the game";
}

}  // namespace
}  // namespace henstorm::test
