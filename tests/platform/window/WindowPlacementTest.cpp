/*
 * Checks, case by case, the rectangle `Fit` picks for a window from the wanted placement, the
 * display's usable area and whether the placement was remembered.
 */
#include <gtest/gtest.h>

#include "platform/window/WindowPlacement.h"

namespace henstorm {
namespace {

// The placements list x, y, width, height and `placed`. `expected.placed` is not compared: the
// test wants true in every case.
struct Case {
    const char* what;
    WindowPlacement wanted;
    PixelRect usable;
    bool remembered;
    WindowPlacement expected;
};

class WindowPlacementFit : public ::testing::TestWithParam<Case> {};

TEST_P(WindowPlacementFit, KeepsTheWindowOnTheDisplay) {
    const Case& c = GetParam();
    const WindowPlacement got = WindowPlacement::Fit(c.wanted, c.usable, c.remembered);
    EXPECT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
    EXPECT_TRUE(got.placed) << c.what;
}

// A remembered window off the display keeps its size and is centred: (1920 - 450) / 2 = 735 and
// (1050 - 800) / 2 = 125. One too big shrinks to 90 % of the height, 540, with width 540 * 9 / 16
// = 303.75, rounded to 304. An asked size is kept even when too tall: centring would give y = (600
// - 960) / 2 = -180, so the top is held at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, WindowPlacementFit,
    ::testing::Values(
        // A 768-pixel laptop screen with a 28-pixel panel: 90 % of 740, 9:16, centred.
        Case{"fitted", {}, {0, 28, 1366, 740}, false, {495, 65, 375, 666, true}},
        Case{"fitted on a wide, low screen", {}, {0, 0, 300, 1000}, false, {15, 260, 270, 480, true}},
        Case{"remembered place kept",
             {40, 60, 450, 800, true},
             {0, 0, 1920, 1050},
             true,
             {40, 60, 450, 800, true}},
        Case{"remembered place off the display",
             {3000, 60, 450, 800, true},
             {0, 0, 1920, 1050},
             true,
             {735, 125, 450, 800, true}},
        Case{"remembered top above the display",
             {40, -30, 450, 800, true},
             {0, 0, 1920, 1050},
             true,
             {735, 125, 450, 800, true}},
        Case{"remembered size too big shrinks",
             {0, 0, 540, 960, true},
             {0, 0, 1024, 600},
             true,
             {360, 30, 304, 540, true}},
        Case{"asked size kept, top on screen",
             {0, 0, 540, 960, false},
             {0, 0, 1024, 600},
             false,
             {242, 0, 540, 960, true}}),
    [](const auto& info) { return std::to_string(info.index); });

}  // namespace
}  // namespace henstorm
