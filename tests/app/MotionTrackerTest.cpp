#include "app/MotionTracker.h"

#include <gtest/gtest.h>

namespace henstorm {
namespace {

constexpr float kFrame = 0.02f;

TEST(MotionTracker, VelocityOverOneFrameForTheSameObjectOnly) {
    MotionTracker tracker;
    const Handle egg{7, 1}, coin{3, 2}, reused{7, 2};
    tracker.StartFrame(kFrame);
    EXPECT_EQ(tracker.Observe(egg, {1, 2}), Vector2{});  // first sight
    tracker.Observe(coin, {0, 0});
    tracker.StartFrame(kFrame);
    const Vector2 v = tracker.Observe(egg, {1, 1.94f});
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, -3, 1e-3f);
    EXPECT_EQ(tracker.Observe(reused, {1, 1.9f}), Vector2{});  // same slot, another object
    EXPECT_EQ(tracker.Observe(coin, {0, 4}), Vector2{});       // a jump is a placement
    tracker.StartFrame(0);                                      // paused
    EXPECT_EQ(tracker.Observe(egg, {1, 1.94f}), Vector2{});
}

}  // namespace
}  // namespace henstorm
