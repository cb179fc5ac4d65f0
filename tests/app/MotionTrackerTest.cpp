#include <gtest/gtest.h>

#include "app/MotionTracker.h"

namespace henstorm {
namespace {

constexpr float kFrame = 0.02f;

TEST(MotionTracker, VelocityOverOneFrameForTheSameObjectOnly) {
    MotionTracker tracker;
    const Handle egg{7, 1}, coin{3, 2}, reused{7, 2};
    tracker.StartFrame(kFrame);
    EXPECT_EQ(tracker.Observe(egg, {1, 2}).velocity, Vector2{});  // first sight
    tracker.Observe(coin, {0, 0});
    tracker.StartFrame(kFrame);
    const Vector2 v = tracker.Observe(egg, {1, 1.94f}).velocity;
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, -3, 1e-3f);
    EXPECT_EQ(tracker.Observe(reused, {1, 1.9f}).velocity, Vector2{});  // same slot, another object
    EXPECT_EQ(tracker.Observe(coin, {0, 4}).velocity, Vector2{});       // a jump is a placement
    tracker.StartFrame(0);                                              // paused
    EXPECT_EQ(tracker.Observe(egg, {1, 1.94f}).velocity, Vector2{});
}

// Positions of something falling from rest at 4 units/s², and of something turning a path corner.
TEST(MotionTracker, AccelerationOnlyWhenItHoldsSteady) {
    MotionTracker tracker;
    const Handle diver{1, 1}, flier{2, 1};
    Motion fall, turn;
    for (int frame = 0; frame < 6; ++frame) {
        const float t = frame * kFrame;
        tracker.StartFrame(kFrame);
        fall = tracker.Observe(diver, {0, 2 - 2 * t * t});
        // Flies right at 3 units/s, and from the fourth look on straight up.
        const Vector2 flight = frame < 4 ? Vector2{3 * t, 0} : Vector2{3 * 3 * kFrame, 3 * (t - 3 * kFrame)};
        turn = tracker.Observe(flier, flight);
        if (frame == 4) {
            EXPECT_EQ(turn.acceleration, Vector2{}) << "a corner is not a pull";
        }
    }
    EXPECT_NEAR(fall.acceleration.y, -4, 0.05f);
    EXPECT_NEAR(fall.velocity.y, -4 * 4.5f * kFrame, 0.01f);
    EXPECT_EQ(turn.acceleration, Vector2{});
    EXPECT_NEAR(turn.velocity.y, 3, 1e-3f);
}

}  // namespace
}  // namespace henstorm
