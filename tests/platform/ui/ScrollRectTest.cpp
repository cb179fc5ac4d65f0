/*
 * Checks scrolling by normalized position, by dragging and by coasting after release. Each route
 * moves the content's anchoredPosition, and the normalized position is read back from 1 at the top
 * to 0 at the bottom. Dragging goes through BeginDrag, Drag and EndDrag, and coasting needs the
 * world to step afterwards.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A 1000 x 1000 viewport in the middle of a 1080 x 1920 canvas, with a 3000 tall list hanging from
// its top edge: 2000 units of scrolling, starting at the top.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() : savedWidth(Screen::width()), savedHeight(Screen::height()) {
        Screen::SetSize(1080, 1920);
        GameObject& canvas = world->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        GameObject& view = world->CreateObject("viewport", &canvas);
        view.AddComponent<RectTransform>().sizeDelta = {1000, 1000};
        content = &world->CreateObject("content", &view).AddComponent<RectTransform>();
        // Anchors and pivot on the viewport's top edge make anchoredPosition.y the distance
        // scrolled: 0 at the top, 2000 at the bottom.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 3000};
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
    }
    ~ScrollRectTest() override { Screen::SetSize(savedWidth, savedHeight); }

    // The world steps after every drag, so the movement is spread over frames as a finger's would
    // be; the inertia test needs this for its speed at release.
    void DragFrames(Vector2 perFrame, int frames) {
        scroll->BeginDrag();
        for (int i = 0; i < frames; ++i) {
            scroll->Drag(perFrame);
            world.Step();
        }
        scroll->EndDrag();
    }

    int savedWidth, savedHeight;
    TestWorld world;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, NormalizedPositionReadsAndMovesTheContentWithinBounds) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    const struct {
        float set, read, contentY;
    } cases[] = {{0, 0, 2000}, {0.25f, 0.25f, 1500}, {1, 1, 0}, {-1, 0, 2000}, {2, 1, 0}};
    // The content's y is (1 - position) * 2000, so 0.25 gives 1500. Values outside 0 to 1 end at
    // the nearer bound.
    for (const auto& c : cases) {
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.read, 1e-5f) << c.set;
        EXPECT_NEAR(content->anchoredPosition.y, c.contentY, 1e-2f) << c.set;
    }
}

TEST_F(ScrollRectTest, ContentThatFitsTheViewportDoesNotMove) {
    // Content of 500 in a viewport of 1000 leaves no scrolling range, so neither setting a
    // position nor dragging may move it.
    content->sizeDelta = {0, 500};
    scroll->SetVerticalNormalizedPosition(0.5f);
    DragFrames({0, 100}, 3);
    EXPECT_EQ(content->anchoredPosition, Vector2(0, 0));
}

TEST_F(ScrollRectTest, DraggingStopsAtTheEnds) {
    DragFrames({0, -300}, 2);  // pulling the list down at its top
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Three drags of 900 make 2700, more than the 2000 there are to scroll.
    DragFrames({0, 900}, 3);  // pushing it up past its bottom
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
}

TEST_F(ScrollRectTest, ReleasedContentCoastsOnlyWithInertiaAndComesToRest) {
    for (bool inertia : {true, false}) {
        SCOPED_TRACE(inertia ? "inertia" : "no inertia");
        scroll->inertia = inertia;
        // Each pass starts at the top again, since the one before left the content further down.
        scroll->SetVerticalNormalizedPosition(1);
        // Ten drags of 20 cover 200 of the 2000 units, so there is plenty of room left to coast
        // before the bottom could stop it.
        DragFrames({0, 20}, 10);
        const float released = scroll->verticalNormalizedPosition();
        EXPECT_LT(released, 1);
        world.Step(10);
        if (inertia)
            EXPECT_LT(scroll->verticalNormalizedPosition(), released);
        else
            EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), released);
        world.StepSeconds(10);
        // The speed has to reach exactly zero, not just become small, or the content would go on
        // creeping.
        EXPECT_EQ(scroll->velocity(), Vector2(0, 0));
        const float rest = scroll->verticalNormalizedPosition();
        world.Step(5);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), rest);
    }
}

}  // namespace
}  // namespace henstorm::test
