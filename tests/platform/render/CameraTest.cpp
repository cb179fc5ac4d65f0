/*
 * Checks the mapping between screen pixels and world units for several screen shapes, and which
 * camera counts as the main one. The playing field is 5.625 by 10 units and is fitted whole into
 * the screen, centred, with bars on the sides left over. Each case is converted to world units and
 * back again.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/World.h"
#include "platform/render/Camera.h"

namespace henstorm {
namespace {

class CameraTest : public ::testing::Test {
protected:
    CameraTest() { world.MakeCurrent(); }
    // The screen size is shared by the whole process, so it is put back for the tests that follow.
    ~CameraTest() override { Screen::SetSize(540, 960); }
    World world;
};

TEST_F(CameraTest, ScreenAndWorldPointsMapBothWays) {
    // Pixels count upwards from the bottom left. At 1920x1080 a unit is 1080 / 10 = 108 pixels, so
    // the field is 607.5 wide and starts 303.75 left of the centre. At 1080x2340 a unit is 1080 /
    // 5.625 = 192 pixels, so the field is 1920 high with bars of (2340 - 1920) / 2 = 210.
    struct Case {
        int width, height;
        Vector2 pixels, world;
    } cases[] = {
        // 9:16: the field fills the screen.
        {540, 960, {270, 480}, {0, 0}},
        {540, 960, {0, 0}, {-2.8125f, -5}},
        {540, 960, {540, 960}, {2.8125f, 5}},
        {540, 960, {0, 960}, {-2.8125f, 5}},
        // Wider: bars left and right; the height stays 10 units and the bars map beyond the field.
        {1920, 1080, {960, 1080}, {0, 5}},
        {1920, 1080, {960 - 303.75f, 0}, {-2.8125f, -5}},
        {1920, 1080, {0, 540}, {-960 / 108.f, 0}},
        // Taller: bars above and below.
        {1080, 2340, {1080, 210 + 1920}, {2.8125f, 5}},
        {1080, 2340, {540, 0}, {0, -5 - 210 / 192.f}},
    };
    GameObject& eye = world.CreateObject("camera");
    // Off the origin, so that a mapping that forgets the camera's position fails; the expected
    // points shift by 1 and -2 to match.
    eye.transform().SetPosition({1, -2, -10});
    const Camera& camera = eye.AddComponent<Camera>();
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        Vector3 world = camera.ScreenToWorldPoint(Vector3(c.pixels));
        EXPECT_NEAR(world.x, c.world.x + 1, 1e-4f) << c.width << "x" << c.height << " " << c.pixels.x;
        EXPECT_NEAR(world.y, c.world.y - 2, 1e-4f) << c.width << "x" << c.height << " " << c.pixels.y;
        EXPECT_FLOAT_EQ(world.z, -10);
        // The point is put at z 0, ten units in front of the camera at -10, which gives the depth
        // checked below.
        Vector3 back = camera.WorldToScreenPoint({world.x, world.y, 0});
        EXPECT_NEAR(back.x, c.pixels.x, 1e-2f);
        EXPECT_NEAR(back.y, c.pixels.y, 1e-2f);
        EXPECT_FLOAT_EQ(back.z, 10) << "distance in front of the camera";
    }
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& first = world.CreateObject("first").AddComponent<Camera>();
    GameObject& tagged = world.CreateObject("main");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), &main);
    // An inactive object's camera no longer counts, so the choice falls back to the untagged one.
    tagged.SetActive(false);
    EXPECT_EQ(Camera::main(), &first);
}

}  // namespace
}  // namespace henstorm
