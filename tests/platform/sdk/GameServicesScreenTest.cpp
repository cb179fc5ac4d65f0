/*
 * Checks a screen with a title, rows and a close button: the texts it shows, the ways it closes
 * and what happens when a second one opens. Show returns the new screen and also stores it in the
 * caller's ComponentRef, which reads null once the screen is gone. The tests step the world after
 * an action before they look at that reference.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/input/KeyCode.h"
#include "platform/sdk/GameServicesScreen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// Gathers the texts of the Text components under the screen's object, so the checks don't depend
// on layout or order.
std::vector<std::string> Labels(GameServicesScreen& screen) {
    std::vector<Text*> texts;
    screen.gameObject().GetComponentsInChildren(texts);
    std::vector<std::string> labels;
    for (Text* text : texts) labels.push_back(text->text);
    return labels;
}

TEST(GameServicesScreenTest, ShowsItsRowsOverTheGameUntilTheButtonOrTheBackKeyClosesIt) {
    auto test = test::TestWorld::WithModules();
    ComponentRef<GameServicesScreen> held;
    GameServicesScreen& screen = GameServicesScreen::Show(test->world(), held, "BEST SCORE",
                                                          {{"1.  Ada", "9,000"}, {"2.  You", "120", true}});
    test->Step();
    EXPECT_EQ(held.Get(), &screen);
    const std::vector<std::string> labels = Labels(screen);
    for (const char* expected : {"BEST SCORE", "1.  Ada", "9,000", "2.  You", "120", "CLOSE"})
        EXPECT_NE(std::find(labels.begin(), labels.end(), expected), labels.end()) << expected;

    screen.closeButton()->Press();
    test->Step();
    EXPECT_EQ(held.Get(), nullptr) << "the button closes it";

    // Reuses the reference that has just gone null; an empty row list still opens a screen.
    GameServicesScreen::Show(test->world(), held, "ACHIEVEMENTS", {});
    test->Step();
    ASSERT_NE(held.Get(), nullptr);
    test->input()->PressKey(KeyCode::Escape);
    test->Step(2);
    EXPECT_EQ(held.Get(), nullptr) << "the back key closes it";
}

TEST(GameServicesScreenTest, ShowingAnotherReplacesTheOneOpenAndLongListsAreCut) {
    auto test = test::TestWorld::WithModules();
    ComponentRef<GameServicesScreen> held;
    GameServicesScreen& first = GameServicesScreen::Show(test->world(), held, "ONE", {});
    // The second Show overwrites held, so a separate reference is needed to see that the first
    // screen went away.
    ComponentRef<GameServicesScreen> firstRef(&first);
    // Asks for 40 rows, of which the screen keeps exactly kMaxRows.
    std::vector<GameServicesScreen::Row> many(40, {"name", "1"});
    GameServicesScreen& second = GameServicesScreen::Show(test->world(), held, "TWO", many);
    test->Step();
    EXPECT_EQ(firstRef.Get(), nullptr);
    EXPECT_EQ(held.Get(), &second);
    EXPECT_EQ(second.rows().size(), GameServicesScreen::kMaxRows);
}

}  // namespace
}  // namespace henstorm
