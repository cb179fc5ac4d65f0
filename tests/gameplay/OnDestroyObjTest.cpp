/*
 * Puts an OnDestroyObj object and a second body in one world and checks that the body is destroyed
 * when their triggers overlap, while the remover stays active.
 */
#include <gtest/gtest.h>

#include "gameplay/OnDestroyObj.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(OnDestroyObjTest, RemovesWhateverBodyEntersItsTrigger) {
    TestWorld world;
    GameObject& remover = world->CreateObject("Remover");
    remover.AddComponent<CircleCollider2D>().isTrigger = true;
    remover.AddComponent<OnDestroyObj>();
    GameObject& bullet = world->CreateObject("Bullet");
    bullet.transform().SetPosition({5, 0, 0});
    bullet.AddComponent<CircleCollider2D>().isTrigger = true;
    // The reference turns false once its object is destroyed, so it can still be asked after
    // `bullet` has become invalid.
    ObjectRef alive = bullet;

    world.Step(3);
    ASSERT_TRUE(alive);
    bullet.transform().SetPosition({0.5f, 0, 0});
    world.Step(3);
    EXPECT_FALSE(alive);
    EXPECT_TRUE(remover.activeInHierarchy());
}

}  // namespace
}  // namespace henstorm::test
