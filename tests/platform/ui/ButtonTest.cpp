/*
 * Checks that a button runs its click calls in order, refuses clicks in the states that forbid
 * them, and shows its state through tint and sprite. Clicks come either from Press or from a
 * PointerDown and PointerUp pair, and both end in onClick, which holds calls bound by method name
 * as well as listeners added in code. The fixture's own listener counts clicks for all tests.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// A receiver for scene-bound click calls.
class ClickReceiver : public Behaviour {
public:
    int total = 0;
    void Add(int amount) { total += amount; }
};

// Scene-bound calls name their method as a string, so "Add" has to be registered before a click
// can reach it.
HENSTORM_REGISTER_COMPONENT(ClickReceiver, [](ComponentDeclaration<ClickReceiver>& d) {
    d.Method("Add", &ClickReceiver::Add);
});

class ButtonTest : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so world has to stay declared before object,
    // and object before button.
    ButtonTest() : object(world->CreateObject("button")), button(object.AddComponent<Button>()) {
        button.onClick.AddListener([this] { ++clicks; });
    }

    TestWorld world;
    GameObject& object;
    Button& button;
    int clicks = 0;
};

TEST_F(ButtonTest, PressRunsSceneCallsThenCodeListeners) {
    auto& receiver = world->CreateObject("receiver").AddComponent<ClickReceiver>();
    button.onClick.calls.push_back({&receiver, "Add", 5});
    int seenBySecond = -1;
    button.onClick.AddListener([&] { seenBySecond = receiver.total; });

    button.Press();
    button.Press();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(receiver.total, 10);
    // The listener saw 10, not 5, so in the second press the scene call had already added its
    // amount when the listener ran.
    EXPECT_EQ(seenBySecond, 10);
}

TEST_F(ButtonTest, RefusesClicksWhenNotInteractableInactiveOrDisabled) {
    struct Case {
        const char* name;
        void (*refuse)(GameObject&, Button&);
    };
    const Case cases[] = {
        {"not interactable", [](GameObject&, Button& b) { b.interactable = false; }},
        {"inactive object", [](GameObject& o, Button&) { o.SetActive(false); }},
        {"disabled component", [](GameObject&, Button& b) { b.SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.refuse(object, button);
        button.Press();
        button.PointerDown();
        button.PointerUp(true);
        EXPECT_EQ(clicks, 0);
        EXPECT_FALSE(button.pressed());
        // All three conditions are undone after every case, so that each refusal is tested alone.
        button.interactable = true;
        object.SetActive(true);
        button.SetEnabled(true);
    }
    // Shows that the button works again, so the zero counts above came from the refusals.
    button.Press();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, RemovingListenersKeepsSceneCallsAndIsSafeDuringAClick) {
    auto& receiver = world->CreateObject("receiver").AddComponent<ClickReceiver>();
    button.onClick.calls.push_back({&receiver, "Add", 1});
    int later = 0;
    ButtonClickEvent::ListenerId laterId = 0;
    // The id is captured by reference because it is known only once the next listener has been
    // added.
    button.onClick.AddListener([&] { button.onClick.RemoveListener(laterId); });
    laterId = button.onClick.AddListener([&] { ++later; });

    button.Press();  // removed by an earlier listener of the same click
    EXPECT_EQ(later, 0);
    EXPECT_EQ(clicks, 1);

    // This drops the fixture's counting listener too, so clicks stays at 1 while the scene call
    // brings the receiver to 2.
    button.onClick.RemoveAllListeners();
    EXPECT_EQ(button.onClick.listenerCount(), 0u);
    button.Press();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(receiver.total, 2);
}

TEST_F(ButtonTest, PointerReleaseClicksOnlyOverTheButtonAndTintsTheState) {
    button.PointerDown();
    EXPECT_TRUE(button.pressed());
    EXPECT_EQ(button.tint(), button.pressedColor);
    button.PointerUp(false);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(button.tint(), button.normalColor);

    button.PointerDown();
    button.PointerUp(true);
    EXPECT_EQ(clicks, 1);

    Sprite normal{"normal"}, disabled{"disabled"};
    button.interactable = false;
    EXPECT_EQ(button.tint(), button.disabledColor);
    button.transition = Button::Transition::SpriteSwap;
    button.disabledSprite = &disabled;
    EXPECT_EQ(button.SpriteFor(&normal), &disabled);
    // With sprite swapping the sprite shows the state, so the tint stays white even though the
    // button is disabled.
    EXPECT_EQ(button.tint(), Color::White());
}

}  // namespace
}  // namespace henstorm::test
