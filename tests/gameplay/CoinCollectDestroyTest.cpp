/*
 * Calls the flash's "Destroy" method by name through the component registry, the way an animation
 * event reaches it, and checks that the object is gone after one step.
 */
#include <gtest/gtest.h>

#include "gameplay/CoinCollectDestroy.h"
#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(CoinCollectDestroyTest, TheFlashsAnimationEventHandsItBack) {
    TestWorld world;
    GameObject& flash = world->CreateObject("CoinFlash");
    flash.AddComponent<CoinCollectDestroy>();
    ObjectRef alive = flash;
    ASSERT_TRUE(ComponentRegistry::CallMethodOnObject(flash, "Destroy"));
    world.Step();
    EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace henstorm::test
