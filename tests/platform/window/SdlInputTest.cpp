/*
 * Checks what a poll reports after window events: the current levels, plus any short change since
 * the last poll, shown for one poll only. Presses, keys, controller keys and lost focus all follow
 * this, so a check for a short change needs a second poll to see it gone.
 */
#include <gtest/gtest.h>

#include "platform/window/SdlInput.h"

namespace henstorm {
namespace {

TEST(SdlInputTest, ReportsLevelsAndKeepsTapsBetweenPollsForOnePoll) {
    SdlInput input;
    InputSample sample;
    input.PressDown({10, 20});
    input.MoveTo({30, 40});
    input.Poll(sample);
    EXPECT_TRUE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{30, 40}));
    input.Poll(sample);
    EXPECT_TRUE(sample.pressed) << "still held";

    // The release carries a position too, and the pointer takes it although nothing is pressed any
    // more.
    input.PressUp({50, 60});
    input.Poll(sample);
    EXPECT_FALSE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{50, 60}));

    input.PressDown({1, 2});
    input.PressUp({3, 4});  // a quick tap between two polls
    input.SetKey(KeyCode::Escape, true);
    input.SetKey(KeyCode::Escape, false);
    // The latch works the other way round here: the loss is what must show once, although focus is
    // back before the poll.
    input.SetFocus(false);  // and a focus lost and got back
    input.SetFocus(true);
    input.Poll(sample);
    EXPECT_TRUE(sample.pressed) << "the tap is seen once";
    EXPECT_TRUE(sample.keys.Has(KeyCode::Escape));
    EXPECT_FALSE(sample.focused);
    input.Poll(sample);
    EXPECT_FALSE(sample.pressed);
    EXPECT_FALSE(sample.keys.Has(KeyCode::Escape));
    EXPECT_TRUE(sample.focused);
}

TEST(SdlInputTest, KeyboardAndControllersHoldKeysTogether) {
    SdlInput input;
    InputSample sample;
    KeySet pads;
    pads.Set(KeyCode::P, true);
    input.SetKey(KeyCode::P, true);
    input.SetControllerKeys(pads);
    input.SetStick({0.5f, -1});
    input.Poll(sample);
    EXPECT_TRUE(sample.keys.Has(KeyCode::P));
    EXPECT_EQ(sample.stick, (Vector2{0.5f, -1}));

    input.SetKey(KeyCode::P, false);
    input.Poll(sample);
    EXPECT_TRUE(sample.keys.Has(KeyCode::P)) << "the controller still holds it";
    // Each call replaces the whole set of controller keys, so an empty set releases them all.
    input.SetControllerKeys({});
    input.Poll(sample);
    EXPECT_TRUE(sample.keys.Empty());

    input.SetControllerKeys(pads);  // a button tapped between two polls
    input.SetControllerKeys({});
    input.Poll(sample);
    EXPECT_TRUE(sample.keys.Has(KeyCode::P));
    input.Poll(sample);
    EXPECT_FALSE(sample.keys.Has(KeyCode::P));
}

}  // namespace
}  // namespace henstorm
