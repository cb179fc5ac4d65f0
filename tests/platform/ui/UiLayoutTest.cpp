/*
 * Lays out small canvas trees and checks where their nodes land in output pixels, in which order
 * they are drawn, how they are clipped and which one a point hits. A test builds its objects,
 * calls Build, then reads nodes or hit tests; changes to the objects or the screen show only after
 * another Build. Canvas units have y growing upwards, while output pixels count down from the top,
 * so expected positions are flipped.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiLayout.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A 540 x 960 screen: the 1080 x 1920 canvas shows at half size.
class UiLayoutTest : public ::testing::Test {
protected:
    UiLayoutTest() { Screen::SetSize(540, 960); }

    GameObject& AddCanvas(int order) {
        GameObject& root = world->CreateObject("canvas");
        root.AddComponent<Canvas>().sortingOrder = order;
        root.AddComponent<RectTransform>();
        return root;
    }
    GameObject& AddRect(GameObject& parent, const char* name, Vector2 anchor, Vector2 pivot, Vector2 position,
                        Vector2 size) {
        GameObject& object = world->CreateObject(name, &parent);
        auto& layout = object.AddComponent<RectTransform>();
        // Both anchors meet in one point, so the parent's size adds nothing and the rectangle is
        // exactly `size`.
        layout.anchorMin = layout.anchorMax = anchor;
        layout.pivot = pivot;
        layout.anchoredPosition = position;
        layout.sizeDelta = size;
        object.AddComponent<Image>();
        return object;
    }
    const UiNode& NodeOf(const GameObject& object) {
        for (const UiNode& node : layout.nodes())
            if (node.object == &object) return node;
        // A reference must be returned even after the failure is recorded, so the first node
        // stands in; the layout must hold at least one.
        ADD_FAILURE() << object.name() << " is not laid out";
        return layout.nodes().front();
    }
    // The letterbox is fitted to the screen size of the moment, so a resize takes effect here.
    void Build() { layout.Build(world.world(), Letterbox::Fit(Screen::width(), Screen::height())); }

    TestWorld world;
    UiLayout layout;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(UiLayoutTest, AnchorsScaleWithTheCanvasIntoOutputPixels) {
    GameObject& canvas = AddCanvas(0);
    // 200 x 100 units, 20 units in from the top-right corner.
    GameObject& badge = AddRect(canvas, "badge", {1, 1}, {1, 1}, {-20, -20}, {200, 100});
    Build();
    const UiNode& node = NodeOf(badge);
    EXPECT_FLOAT_EQ(node.canvasScale, 0.5f);
    // In canvas units the badge spans x 860 to 1060 and y 1800 to 1900. Its top left corner is
    // therefore at 860 / 2 = 430 and (1920 - 1900) / 2 = 10 pixels.
    ExpectNear(node.toOutput.Apply({node.rect.xMin(), node.rect.yMax()}), {430, 10});
    ExpectNear(node.toOutput.Apply({node.rect.xMax(), node.rect.yMin()}), {530, 60});

    Screen::SetSize(1080, 1920);  // the same layout on a bigger screen: twice the pixels
    Build();
    ExpectNear(NodeOf(badge).toOutput.Apply({node.rect.xMax(), node.rect.yMin()}), {1060, 120});
}

TEST_F(UiLayoutTest, ScaleAndRotationApplyAboutThePivotDownTheTree) {
    GameObject& canvas = AddCanvas(0);
    GameObject& panel = AddRect(canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 400});
    GameObject& corner = AddRect(panel, "corner", {1, 1}, {1, 1}, {0, 0}, {100, 100});
    panel.transform().SetLocalScale({2, 2, 1});
    Build();
    // The panel's centre stays at the screen centre; its corner doubles its distance from it.
    const UiNode& node = NodeOf(corner);
    // The panel's half side is 200 units, 100 pixels at half scale, and doubling it gives 200. The
    // child's top right corner coincides with the panel's.
    ExpectNear(node.toOutput.Apply({node.rect.xMax(), node.rect.yMax()}), {270 + 200, 480 - 200});
    panel.transform().SetLocalScale({1, 1, 1});
    panel.transform().SetLocalRotationZ(90);  // a quarter turn counter-clockwise
    Build();
    const UiNode& turned = NodeOf(corner);
    // The quarter turn carries the top right corner to the top left, 100 pixels from the centre on
    // both axes.
    ExpectNear(turned.toOutput.Apply({turned.rect.xMax(), turned.rect.yMax()}), {270 - 100, 480 - 100});
}

TEST_F(UiLayoutTest, CanvasesDrawBySortingOrderAndHitsFindTheTopmost) {
    // The canvas with the higher order is created first, so creation order alone would give the
    // opposite result.
    GameObject& top = AddCanvas(5);
    GameObject& bottom = AddCanvas(1);
    GameObject& over = AddRect(top, "over", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 300});
    GameObject& under = AddRect(bottom, "under", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 600});
    Build();
    EXPECT_EQ(layout.nodes().front().object, &bottom);
    EXPECT_EQ(layout.HitTest({270, 480})->object, &over);
    // The upper square reaches 75 pixels from the centre and the lower one 150, so 120 lies in the
    // lower one only.
    EXPECT_EQ(layout.HitTest({270 + 120, 480})->object, &under) << "outside the top one";
    // Both canvases span the whole screen, yet a bare canvas root does not count as a hit.
    EXPECT_EQ(layout.HitTest({5, 5}), nullptr);
    over.SetActive(false);
    Build();
    EXPECT_EQ(layout.HitTest({270, 480})->object, &under) << "inactive objects are not laid out";
    top.GetComponent<Canvas>()->sortingOrder = 0;
    // The object is active again, so only the new sorting order can keep it from being hit.
    over.SetActive(true);
    Build();
    EXPECT_EQ(layout.HitTest({270, 480})->object, &under) << "now below";
}

TEST_F(UiLayoutTest, AScrollViewCutsItsContentToTheViewport) {
    GameObject& canvas = AddCanvas(0);
    GameObject& view = AddRect(canvas, "view", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200});
    view.AddComponent<ScrollRect>();
    GameObject& item = AddRect(view, "item", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 1000});
    Build();
    const UiNode& node = NodeOf(item);
    // The 400 x 200 unit viewport is 200 x 100 pixels around the centre (270, 480), so the clip
    // starts at (170, 430).
    EXPECT_EQ(node.clip.x, 270 - 100);
    EXPECT_EQ(node.clip.y, 480 - 50);
    EXPECT_EQ(node.clip.width, 200);
    EXPECT_EQ(node.clip.height, 100);
    // The item is 500 pixels tall and covers y = 400, but the clip begins at 430.
    EXPECT_EQ(layout.HitTest({270, 480 - 80}), nullptr) << "the item's part outside the viewport is not hit";
    EXPECT_EQ(layout.HitTest({270, 480})->object, &item);
}

}  // namespace
}  // namespace henstorm::test
