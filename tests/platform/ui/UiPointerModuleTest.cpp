/*
 * Drives a small canvas with scripted touches and keys and checks which buttons click, which are
 * held and how far a list scrolls. The fixture builds the layout and has each button add its name
 * to `clicks`; a test then queues input and steps the world, because input takes effect only as
 * frames run. A tap's press and release fall in separate frames, so `clicks` is read after the
 * second. The list is not emptied within a test, so later checks include earlier entries.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiPointerModule.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// On a 540 x 960 screen: a button in the middle (pixels 220..320 x 455..505) with a label on it, and
// a scroll view below it (pixels 170..370 x 560..760) whose long list holds another button.
class UiPointerModuleTest : public ::testing::Test {
protected:
    UiPointerModuleTest() {
        // The tests' pixel positions rest on this size: the centre is (270, 480) and one pixel is
        // two canvas units, so the 200 x 100 button covers 100 x 50 pixels.
        Screen::SetSize(540, 960);
        GameObject& canvas = world->CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        canvas.AddComponent<RectTransform>();
        button = &AddButton(canvas, "button", {0, 0}, {200, 100});
        GameObject& label = world->CreateObject("label", &button->gameObject());
        label.AddComponent<RectTransform>().sizeDelta = {200, 100};
        label.AddComponent<Text>().text = "Play";

        GameObject& view = world->CreateObject("view", &canvas);
        auto& viewRect = view.AddComponent<RectTransform>();
        viewRect.anchoredPosition = {0, -320};
        viewRect.sizeDelta = {400, 400};
        view.AddComponent<Image>();
        GameObject& list = world->CreateObject("list", &view);
        content = &list.AddComponent<RectTransform>();
        // Stretched along the view's top edge with the pivot on top: a width delta of 0 gives the
        // view's own 400, and `anchoredPosition.y` grows as the content moves up. At 2000 high in
        // a view of 400 it has 1600 units to scroll, so a drag of 80 meets no end.
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 2000};
        scroll = &view.AddComponent<ScrollRect>();
        scroll->content = content;
        // With inertia the content could glide on in the frame after the lift, and the drag test
        // allows only 1 unit of error.
        scroll->inertia = false;
        inList = &AddButton(list, "inList", {0, -100}, {300, 150}, {0.5f, 1});
    }

    Button& AddButton(GameObject& parent, const char* name, Vector2 position, Vector2 size,
                      Vector2 anchor = {0.5f, 0.5f}) {
        GameObject& object = world->CreateObject(name, &parent);
        auto& layout = object.AddComponent<RectTransform>();
        layout.anchorMin = layout.anchorMax = anchor;
        layout.anchoredPosition = position;
        layout.sizeDelta = size;
        object.AddComponent<Image>();
        Button& b = object.AddComponent<Button>();
        // The listener keeps the pointer, not a copy of the text, so `name` must outlive the
        // button; the callers pass literals.
        b.onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }
    ScriptedInput& input() { return *world.input(); }

    // Must stay declared before `world`, whose initialiser dereferences it.
    std::unique_ptr<TestWorld> worldOwner = TestWorld::WithModules();
    TestWorld& world = *worldOwner;
    Button* button = nullptr;
    Button* inList = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(UiPointerModuleTest, ATapOnAButtonOrItsLabelClicksIt) {
    input().Tap({270, 480});
    world.Step();
    EXPECT_TRUE(button->pressed()) << "held for the frame of the tap";
    world.Step();
    EXPECT_EQ(clicks, std::vector<std::string>{"button"});
    EXPECT_FALSE(world->GetModule<UiPointerModule>()->pressOnUi());

    input().Tap({5, 5});  // nothing there
    world.Step(2);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiPointerModuleTest, ReleasingElsewhereOrOnADisabledButtonDoesNotClick) {
    input().Press({270, 480});
    world.Step();
    EXPECT_TRUE(world->GetModule<UiPointerModule>()->pressOnUi());
    // The move gets a frame of its own, so the pointer is already off the button when the lift
    // arrives.
    input().MoveTo({20, 20});
    world.Step();
    input().Lift();
    world.Step();
    EXPECT_TRUE(clicks.empty()) << "released off the button";
    EXPECT_FALSE(button->pressed());

    button->interactable = false;
    input().Tap({270, 480});
    world.Step(2);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UiPointerModuleTest, TheConfirmKeyClicksTheTopmostSubmitButtonThatTakesPresses) {
    const auto confirm = [this] {
        input().PressKey(KeyCode::Return);
        world.Step(2);  // down, then up again
    };
    confirm();
    EXPECT_TRUE(clicks.empty()) << "no button is marked submit";

    button->submit = true;
    inList->submit = true;  // later in the layout: on top
    confirm();
    EXPECT_EQ(clicks, std::vector<std::string>{"inList"});

    // Two ways to be passed over, one at a time: first shown but not interactable, then
    // interactable but inactive. Each confirm falls through to `button`, which adds the two last
    // entries.
    inList->interactable = false;
    confirm();
    inList->gameObject().SetActive(false);
    inList->interactable = true;
    confirm();
    EXPECT_EQ(clicks, (std::vector<std::string>{"inList", "button", "button"}))
        << "a refused or hidden submit button leaves it to the next one";
}

TEST_F(UiPointerModuleTest, DraggingAScrollViewMovesItsContentAndCancelsTheButtonUnderIt) {
    const float start = content->anchoredPosition.y;
    input().Press({270, 600});  // on the button in the list
    world.Step();
    EXPECT_TRUE(inList->pressed());
    for (int y = 590; y >= 560; y -= 10) {  // an upward swipe of 40 pixels: 80 canvas units
        input().MoveTo({270, static_cast<float>(y)});
        world.Step();
    }
    input().Lift();
    world.Step();
    EXPECT_FALSE(inList->pressed());
    EXPECT_TRUE(clicks.empty()) << "a drag is not a click";
    // All 40 pixels since the press count, including those moved before the press was known to be
    // a drag.
    EXPECT_NEAR(content->anchoredPosition.y - start, 80, 1) << "the content follows the pointer";
    EXPECT_FALSE(scroll->dragging());

    input().Tap({270, 565});  // above where the list button was: it moved up with the content
    world.Step(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"inList"});
}

}  // namespace
}  // namespace henstorm::test
