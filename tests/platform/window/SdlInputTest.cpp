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

    input.PressUp({50, 60});
    input.Poll(sample);
    EXPECT_FALSE(sample.pressed);
    EXPECT_EQ(sample.pointer, (Vector2{50, 60}));

    input.PressDown({1, 2});
    input.PressUp({3, 4});  // a quick tap between two polls
    input.SetBack(true);
    input.SetBack(false);
    input.Poll(sample);
    EXPECT_TRUE(sample.pressed) << "the tap is seen once";
    EXPECT_TRUE(sample.back);
    input.Poll(sample);
    EXPECT_FALSE(sample.pressed);
    EXPECT_FALSE(sample.back);
}

}  // namespace
}  // namespace henstorm
