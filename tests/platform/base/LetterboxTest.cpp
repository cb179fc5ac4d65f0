#include <gtest/gtest.h>

#include "platform/base/Letterbox.h"

namespace henstorm {
namespace {

TEST(LetterboxTest, CentresTheLargestNineBySixteenBlock) {
    struct Case {
        int width, height;
        Letterbox expected;
    } cases[] = {
        {540, 960, {0, 0, 540, 960}},       // exactly 9:16
        {1000, 960, {230, 0, 540, 960}},    // wider: bars left and right
        {540, 1200, {0, 120, 540, 960}},    // taller: bars above and below
        {1920, 1080, {656, 0, 608, 1080}},  // a desktop in full screen (607.5 rounds up)
        {271, 480, {0, 0, 270, 480}},       // an odd pixel goes to the bar side
        {0, -5, {0, 0, 1, 1}},              // degenerate sizes still give a block
    };
    for (const Case& c : cases)
        EXPECT_EQ(Letterbox::Fit(c.width, c.height), c.expected) << c.width << " x " << c.height;
}

TEST(LetterboxTest, MapsBetweenOutputAndScreenPixels) {
    const Letterbox box = Letterbox::Fit(1000, 960);
    EXPECT_EQ(box.OutputToScreen({230, 10}), (Vector2{0, 10}));
    // Screen points have the origin at the bottom-left; output pixels at the top-left.
    EXPECT_EQ(box.ScreenToOutput({0, 0}), (Vector2{230, 960}));
    EXPECT_EQ(box.ScreenToOutput({540, 960}), (Vector2{770, 0}));
}

}  // namespace
}  // namespace henstorm
