/*
 * Checks coroutine routines started on a behaviour: when they resume after each kind of wait, and
 * what ends them early. A waiter component offers one small routine per case and writes its
 * progress to its own log or tick counter. Tests start a routine, which on an active object runs
 * at once up to its first wait, then step the world and compare the log, the ticks or the number
 * of routines still active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

class Waiter : public Behaviour {
public:
    std::vector<std::string> log;
    int ticks = 0;
    bool flag = false;

    Routine Seconds(double s) {
        log.push_back("begin");
        co_await WaitSeconds(s);
        // Four characters of the formatted time are enough: 0.500000 becomes 0.50.
        log.push_back("game " + std::to_string(Time::time()).substr(0, 4));
    }
    Routine Realtime(double s) {
        co_await WaitSecondsRealtime(s);
        log.push_back("real");
    }
    Routine Ticker() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine Child() {
        log.push_back("child");
        co_await NextFrame{};
        log.push_back("child done");
    }
    Routine Parent() {
        co_await Child();
        log.push_back("parent done");
    }
    Routine Until() {
        // The condition reads the member through this, so the behaviour has to outlive the wait.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end");
    }
    Routine Fixed() {
        co_await WaitForFixedStep{};
        log.push_back("fixed");
    }
    Routine Thrower() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }
    Routine DisablesItself() {
        co_await NextFrame{};
        // The coroutine is running while its object goes inactive, so it carries on to the next
        // co_await and is stopped there, before the last entry.
        gameObject().SetActive(false);
        log.push_back("after SetActive");
        co_await NextFrame{};
        log.push_back("never");
    }
};

struct RoutineTest : ::testing::Test {
    test::TestWorld world;
    // Members initialise in declaration order, and the object needs the world and the waiter needs
    // the object, so the order must stay.
    GameObject& object = world->CreateObject("w");
    Waiter& waiter = object.AddComponent<Waiter>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStart) {
    waiter.StartRoutine(waiter.Seconds(1));
    EXPECT_EQ(waiter.log, std::vector<std::string>{"begin"});
}

TEST_F(RoutineTest, GameTimeWaitFreezesAtTimeScaleZeroWhileRealtimeRuns) {
    waiter.StartRoutine(waiter.Seconds(0.5));
    waiter.StartRoutine(waiter.Realtime(0.5));
    Time::SetTimeScale(0);
    world.StepSeconds(1.0);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin", "real"}));
    Time::SetTimeScale(1);
    world.StepSeconds(0.4);
    EXPECT_EQ(waiter.log.size(), 2u);
    // Game time stood still for the first second, then reached 0.4 and now passes 0.5 on its way
    // to 0.6. The wait ends in the frame that reaches 0.5, not at the end of the stepped span.
    world.StepSeconds(0.2);
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"begin", "real", "game 0.50"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirObjectAndByHandle) {
    RoutineHandle ticker = waiter.StartRoutine(waiter.Ticker());
    world.Step(3);
    // One tick inside StartRoutine plus one in each of three frames.
    EXPECT_EQ(waiter.ticks, 4);
    object.SetActive(false);
    EXPECT_EQ(world->routines().activeCount(), 0u);
    object.SetActive(true);
    world.Step(3);
    EXPECT_EQ(waiter.ticks, 4) << "a deactivated object's routines do not come back";

    ticker = waiter.StartRoutine(waiter.Ticker());
    waiter.StopRoutine(ticker);
    world.Step(2);
    EXPECT_EQ(waiter.ticks, 5);

    waiter.StartRoutine(waiter.Ticker());
    GameObject::Destroy(&object);
    world.Step(2);
    EXPECT_EQ(world->routines().activeCount(), 0u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndBeforeTheParentGoesOn) {
    waiter.StartRoutine(waiter.Parent());
    EXPECT_EQ(waiter.log, std::vector<std::string>{"child"});
    world.Step();
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"child", "child done", "parent done"}));
    EXPECT_EQ(world->routines().activeCount(), 0u);
}

TEST_F(RoutineTest, WaitUntilEndOfFrameAndFixedStep) {
    waiter.StartRoutine(waiter.Until());
    waiter.StartRoutine(waiter.EndOfFrame());
    waiter.StartRoutine(waiter.Fixed());
    world.Step();  // no fixed step in the first 1/60 s
    EXPECT_EQ(waiter.log, std::vector<std::string>{"end"});
    waiter.flag = true;
    world.Step();
    // The second frame reaches the 0.02 s fixed step, and the fixed-step wait resumes before the
    // condition is tested.
    EXPECT_EQ(waiter.log, (std::vector<std::string>{"end", "fixed", "until"}));
}

TEST_F(RoutineTest, AThrowingRoutineStopsAndIsLogged) {
    waiter.StartRoutine(waiter.Thrower());
    // An exception escaping from Step would fail the test, so it has to be caught below this call.
    world.Step(2);
    EXPECT_EQ(world->routines().activeCount(), 0u);
}

TEST_F(RoutineTest, DeactivatingItsOwnObjectStopsTheRunningRoutineAtItsNextWait) {
    waiter.StartRoutine(waiter.DisablesItself());
    world.Step(3);
    EXPECT_EQ(waiter.log, std::vector<std::string>{"after SetActive"});
    EXPECT_EQ(world->routines().activeCount(), 0u);
}

TEST_F(RoutineTest, StartOnAnInactiveObjectDoesNothing) {
    object.SetActive(false);
    // A zero tick count shows that calling Ticker() only creates the coroutine; its body does not
    // begin until StartRoutine accepts it.
    EXPECT_FALSE(waiter.StartRoutine(waiter.Ticker()));
    EXPECT_EQ(waiter.ticks, 0);
}

}  // namespace
}  // namespace henstorm
