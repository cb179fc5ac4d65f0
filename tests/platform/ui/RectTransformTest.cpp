/*
 * Checks how a RectTransform's anchors, pivot, position and size become a rectangle inside its
 * parent, and how a canvas scales to the screen. Rectangles are in canvas units with y growing
 * upwards, and rect() is read straight after the fields change, with no layout step between. The
 * fixture's 1080 x 1920 screen gives a scale of 1, so units and pixels agree until a test resizes
 * it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// Screen size is process-wide: each test sets its own and puts the old one back.
class RectTransformTest : public ::testing::Test {
protected:
    // The old size is saved in the initialiser list, before the body changes it.
    RectTransformTest() : savedWidth(Screen::width()), savedHeight(Screen::height()) {
        Screen::SetSize(1080, 1920);
        root.AddComponent<RectTransform>();
    }
    ~RectTransformTest() override { Screen::SetSize(savedWidth, savedHeight); }

    RectTransform& AddRect(GameObject& parent) {
        return world->CreateObject("rect", &parent).AddComponent<RectTransform>();
    }

    int savedWidth, savedHeight;
    TestWorld world;
    GameObject& root = world->CreateObject("canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.width, expected.width, 1e-3f);
    EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInTheParent) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    // The size is the anchor span plus sizeDelta, and the pivot sits at its anchor point plus
    // anchoredPosition. For "centred, moved", x is 540 + 30 - 100 = 470 and y is 960 - 40 - 50 =
    // 870. For "stretched with insets", the width is 1080 - 40 = 1040, which leaves 20 on either
    // side.
    const Case cases[] = {
        {"centred, fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {440, 910, 200, 100}},
        {"centred, moved",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30, -40},
         {200, 100},
         {470, 870, 200, 100}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 1850, 100, 50}},
        {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 1720, 1080, 200}},
        {"bottom-right, pivot off centre", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {60, 80}, {1015, 5, 60, 80}},
    };
    RectTransform& rect = AddRect(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect.anchorMin = c.anchorMin;
        rect.anchorMax = c.anchorMax;
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.anchoredPosition;
        rect.sizeDelta = c.sizeDelta;
        ExpectRect(rect.rect(), c.expected);
    }
}

TEST_F(RectTransformTest, ChildrenLayOutInsideTheirParentsRect) {
    RectTransform& panel = AddRect(root);
    panel.sizeDelta = {400, 300};  // centred: (340, 810) to (740, 1110)
    GameObject& plain = world->CreateObject("no rect", &panel.gameObject());  // layout passes through it
    RectTransform& fill = AddRect(plain);
    fill.anchorMin = {0, 0};
    fill.anchorMax = {0.5f, 1};
    fill.sizeDelta = {0, 0};
    // The anchors span the left half of the 400 wide panel and its full height, which gives 200 x
    // 300 from the panel's lower left corner.
    ExpectRect(fill.rect(), {340, 810, 200, 300});
    EXPECT_EQ(fill.parentRectTransform(), &panel);
}

TEST_F(RectTransformTest, CanvasScalesTheReferenceResolutionToTheScreen) {
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    // Match 0 follows the width (1080 / 1080 = 1), match 1 the height (2400 / 1920 = 1.25), and
    // 0.5 takes their geometric mean, about 1.118.
    const Case cases[] = {
        {1080, 1920, 0.5f, 1},
        {540, 960, 0.5f, 0.5f},
        {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f},
        {1080, 2400, 0.5f, std::sqrt(1.25f)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " match " << c.match);
        Screen::SetSize(c.width, c.height);
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-4f);
        // The root covers the whole screen in canvas units, so a scale of 1.25 turns 1080 x 2400
        // pixels into 864 x 1920 units.
        ExpectRect(root.GetComponent<RectTransform>()->rect(), {0, 0, c.width / c.scale, c.height / c.scale});
    }
}

}  // namespace
}  // namespace henstorm::test
