/*
 * Drives tweens frame by frame through a world with a TweenRunner and checks when callbacks fire,
 * where rotations end and what a handle reports. Tweens are started through static calls, advance
 * only when the world steps, and are followed through the returned handle, which can kill or
 * complete them early. The last test checks the easing curves alone, without a world.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenRunner.h"

namespace henstorm {
namespace {

class TweenRunnerTest : public ::testing::Test {
protected:
    // The static Tween calls take no world, so this one is made current and given its runner
    // before a test starts anything.
    TweenRunnerTest() {
        world.MakeCurrent();
        world.AddModule(std::make_unique<TweenRunner>(world));
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1 / 60.f);
    }
    World world;
};

TEST_F(TweenRunnerTest, ScaledCallsWaitWhileTimeStandsStillUnscaledOnesFire) {
    int scaled = 0, unscaled = 0;
    world.clock().timeScale = 0;
    TweenHandle scaledHandle = Tween::DelayedCall(0.1f, [&] { ++scaled; });
    Tween::DelayedCall(
        0.1f, [&] { ++unscaled; }, true);

    // A delay of 0.1 s is six frames of 1/60 s, so after five (about 0.083 s) even the unscaled
    // call is still waiting.
    Step(5);
    EXPECT_EQ(unscaled, 0);
    Step();
    EXPECT_EQ(unscaled, 1) << "fires on the sixth frame of 1/60 s";
    Step(30);
    EXPECT_EQ(scaled, 0);
    EXPECT_TRUE(scaledHandle.IsActive());

    // The 36 frames at time scale 0 added nothing to the scaled delay, so it still needs its full
    // six frames from here.
    world.clock().timeScale = 1;
    Step(6);
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(unscaled, 1) << "once only";
    EXPECT_FALSE(scaledHandle.IsActive());
}

TEST_F(TweenRunnerTest, KilledCallsNeverFireAndCallbacksMayStartAndKillOthers) {
    int killedEarly = 0, killedByCallback = 0, started = 0;
    TweenHandle early = Tween::DelayedCall(0.05f, [&] { ++killedEarly; });
    early.Kill();
    EXPECT_FALSE(early.IsActive());

    TweenHandle victim;
    Tween::DelayedCall(0, [&] {
        // The capture is by reference, so this kills the tween that victim holds when the callback
        // runs, not the empty handle it holds now.
        victim.Kill();
        Tween::DelayedCall(0, [&] { ++started; });
    });
    victim = Tween::DelayedCall(0, [&] { ++killedByCallback; });  // due in the same frame, after the killer

    Step();
    EXPECT_EQ(killedByCallback, 0);
    EXPECT_EQ(started, 0) << "a tween started from a callback waits for the next frame";
    Step();
    EXPECT_EQ(started, 1);
    // Twelve frames have then passed, well beyond the three that the killed 0.05 s delay would
    // have taken.
    Step(10);
    EXPECT_EQ(killedEarly, 0);
    early.Kill();  // killing an ended tween is harmless
}

TEST_F(TweenRunnerTest, RotateFollowsTheEaseAndEndsExactlyOnTheTarget) {
    const Ease eases[] = {Ease::Linear,   Ease::InQuad,    Ease::OutQuad, Ease::InOutQuad,
                          Ease::OutCubic, Ease::InOutSine, Ease::InSine, Ease::OutBack};
    for (Ease ease : eases) {
        GameObject& wheel = world.CreateObject("wheel");
        wheel.transform().SetLocalRotationZ(10);
        int completed = 0;
        RotateOptions options;
        options.ease = ease;
        options.onComplete = [&] { ++completed; };
        TweenHandle handle = Tween::Rotate(wheel.transform(), 370, 0.5f, std::move(options));

        // Half of the 30 frames that 0.5 s takes. InQuad gives 0.25 here, so 10 + 360 * 0.25 = 100
        // degrees; OutBack gives about 1.088 and is already past the target at about 401.6.
        Step(15);
        EXPECT_NEAR(wheel.transform().localRotationZ(), 10 + 360 * ApplyEase(ease, 0.5f), 1e-2f)
            << static_cast<int>(ease);
        Step(15);
        // Compared without tolerance, and as 370: the angle is not wrapped round to 10.
        EXPECT_EQ(wheel.transform().localRotationZ(), 370) << static_cast<int>(ease);
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(handle.IsActive());
        GameObject::Destroy(&wheel);
    }
}

TEST_F(TweenRunnerTest, CompletingEndsAtOnceOnTheTargetWithTheCallbackOnce) {
    GameObject& wheel = world.CreateObject("wheel");
    int completed = 0;
    RotateOptions options;
    options.onComplete = [&] { ++completed; };
    TweenHandle handle = Tween::Rotate(wheel.transform(), 90, 2.0f, std::move(options));
    Step(3);
    handle.Complete();
    EXPECT_EQ(wheel.transform().localRotationZ(), 90);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handle.IsActive());
    handle.Complete();
    // The tween would have run for 120 frames, so this passes its natural end and shows that the
    // callback does not come a second time.
    Step(200);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenRunnerTest, RelativeRotateAddsAndAGoneObjectStopsItSilently) {
    GameObject& wheel = world.CreateObject("wheel");
    wheel.transform().SetLocalRotationZ(30);
    RotateOptions relative;
    relative.relative = true;
    Tween::Rotate(wheel.transform(), 90, 0.1f, std::move(relative));
    Step(6);
    EXPECT_FLOAT_EQ(wheel.transform().localRotationZ(), 120);

    bool completed = false;
    RotateOptions options;
    options.onComplete = [&] { completed = true; };
    TweenHandle handle = Tween::Rotate(wheel.transform(), 0, 0.1f, std::move(options));
    GameObject::Destroy(&wheel);
    // Destroying the object does not end the tween at once; the handle stays active until the
    // runner steps again.
    EXPECT_TRUE(handle.IsActive());
    Step(10);
    EXPECT_FALSE(handle.IsActive());
    EXPECT_FALSE(completed);
}

TEST(EaseTest, EndsAreExactAndMidpointsHaveTheirShape) {
    // The value at half time tells the curves apart: InQuad is 0.5 squared, OutQuad mirrors it as
    // 1 - 0.25, OutCubic is 1 - 0.125, and OutBack overshoots 1 before it settles.
    struct Case {
        Ease ease;
        float half;
    } cases[] = {{Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},    {Ease::OutQuad, 0.75f},
                 {Ease::InOutQuad, 0.5f},    {Ease::OutCubic, 0.875f}, {Ease::InOutSine, 0.5f},
                 {Ease::InSine, 0.29289322f}, {Ease::OutBack, 1.0876975f}};
    for (const Case& c : cases) {
        EXPECT_EQ(ApplyEase(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_NEAR(ApplyEase(c.ease, 1), 1, 1e-6f) << static_cast<int>(c.ease);
        EXPECT_NEAR(ApplyEase(c.ease, 0.5f), c.half, 1e-5f) << static_cast<int>(c.ease);
    }
}

}  // namespace
}  // namespace henstorm
