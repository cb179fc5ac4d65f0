/*
 * Checks the sprite renderer from scene text to running game: the JSON is parsed, built into a
 * world and stepped, and the component's fields are read back. The animator on the same object
 * then writes to the renderer's colour.
 */
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/PrefabLibrary.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneParser.h"
#include "support/GameAssets.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A hen sprite with every field set, and an animator fading its tint out.
constexpr const char* kScene = R"({"objects": [
  {"id": "hen", "name": "Hen", "components": [
    {"type": "SpriteRenderer", "sprite": {"sprite": "chicken_red_0"}, "color": "#ff000080",
     "flipX": true, "flipY": true, "sortingOrder": 3},
    {"type": "Animator", "controller": {"states": [{"name": "Fade", "clip": {"length": 1,
      "tracks": [{"property": "Color", "keys": [{"time": 0, "value": [1, 1, 1, 1]}, {"time": 1, "value": [1, 1, 1, 0]}]}]}}]}}]},
  {"id": "off", "name": "Off", "components": [{"type": "SpriteRenderer", "enabled": false}]}
]})";

TEST(SpriteRendererTest, SceneDataSetsEveryFieldAndAnimationsDriveTheTint) {
    MakeGameSpritesClipsAndLayers();
    TestWorld world;
    std::string error;
    PrefabLibrary templates;
    auto scene = SceneParser::Parse(kScene, "Sprites.json", SceneParser::FileKind::Scene, templates, error);
    // Both stages report into the same string, and a scene that fails to parse is never built, so
    // the message belongs to the stage that failed.
    ASSERT_TRUE(scene && SceneBuilder::BuildScene(*scene, world.world(), error)) << error;

    auto* hen = GameObject::Find("Hen")->GetComponent<SpriteRenderer>();
    ASSERT_NE(hen->sprite, nullptr);
    EXPECT_EQ(hen->sprite->name, "chicken_red_0");
    // The colour text is red, green, blue, alpha, and alpha 0x80 is 128. This is checked before
    // the first step, after which the animator sets the tint.
    EXPECT_EQ(hen->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_TRUE(hen->flipX && hen->flipY);
    EXPECT_EQ(hen->sortingOrder, 3);
    EXPECT_FALSE(GameObject::Find("Off")->GetComponent<SpriteRenderer>()->enabled());

    world.StepSeconds(0.5);
    // Halfway through a one second track from alpha 1 to 0 the value is 0.5; the tolerance allows
    // for the length of a frame.
    EXPECT_NEAR(hen->color.a, 0.5f, 0.05f) << "the animator's colour track reaches the sprite renderer";
}

}  // namespace
}  // namespace henstorm::test
