/*
 * Steps a game world by hand and checks what RunWatch reports about the run and when it calls it
 * finished. A frame is a world Step followed by AfterFrame; after that Finished and Fill tell what
 * the watch has gathered. Runs are ended through the game manager's own methods, while boss health
 * comes in through the static HealthChanged event. CoinsEarn is static as well, so tests that
 * check coins set it themselves.
 */
#include <gtest/gtest.h>

#include "app/RunWatch.h"
#include "gameplay/HealthBar.h"
#include "gameplay/RunFixture.h"

namespace henstorm::test {
namespace {

class RunWatchTest : public RunFixture {
protected:
    // Runs frames, letting `watch` look after each, until it says the run is over or `seconds` pass.
    double FramesUntilFinished(double seconds) { return FramesUntilFinished(watch, seconds); }
    // Returns game seconds, not a number of frames. A result of about `seconds` or more means the
    // watch did not finish early. The parameter hides the member of the same name, so a test can
    // pass its own watch.
    double FramesUntilFinished(RunWatch& watch, double seconds) {
        const double start = world->clock().time;
        while (world->clock().time - start < seconds) {
            world.Step();
            watch.AfterFrame(world->clock());
            if (watch.Finished(world->clock())) break;
        }
        return world->clock().time - start;
    }

    RunWatch watch;
};

TEST_F(RunWatchTest, ReportsTheEndAndStopsASecondLater) {
    struct Case {
        void (GameManagerBehavior::*end)();
        const char* result;
    };
    for (Case c : {Case{&GameManagerBehavior::Victory, "victory"},
                   Case{&GameManagerBehavior::LevelFailedUIController, "failure"}}) {
        SCOPED_TRACE(c.result);
        // A new watch for each pass, so the second one has not already seen the first one's end.
        RunWatch fresh;
        GameManagerBehavior& manager = Manager(2, GameState::AdventureScene);
        world.Step(10);
        manager.SetScore(1200);
        (manager.*c.end)();
        // The watch first sees the end after one more Step, and the loop can stop only on a whole
        // frame, hence the two frames of tolerance.
        EXPECT_NEAR(FramesUntilFinished(fresh, 5.0), RunWatch::kSecondsAfterEnd, 2 * kFrame);
        RunSummary summary;
        fresh.Fill(summary);
        EXPECT_EQ(summary.result, c.result);
        EXPECT_EQ(summary.score, 1200);
        // Takes this manager out of play before the next pass makes another.
        manager.gameObject().SetActive(false);
    }
}

TEST_F(RunWatchTest, CopiesTheCountersOfARunningGame) {
    GameManagerBehavior& manager = Manager(3, GameState::AdventureScene);
    world.Step();
    manager.SetMaxWave(6);
    manager.wave = 2;
    manager.SetPower(5);
    GameManagerBehavior::CoinsEarn = 17;
    // These frames bring the summary's time to 3 whole seconds; the single Step before them does
    // not raise it.
    world.Step(64 * 3);
    watch.AfterFrame(world->clock());
    RunSummary summary;
    watch.Fill(summary);
    EXPECT_EQ(summary.result, "running");
    EXPECT_EQ(summary.wave, 2);
    EXPECT_EQ(summary.maxwave, 6);
    EXPECT_EQ(summary.power, 5);
    EXPECT_EQ(summary.coinsRun, 17);
    EXPECT_EQ(summary.time, 3);
    EXPECT_FALSE(watch.Finished(world->clock()));
}

TEST_F(RunWatchTest, TheRunsCoinsAreThoseSettledAtItsEnd) {
    for (auto end : {&GameManagerBehavior::Victory, &GameManagerBehavior::LevelFailedUIController}) {
        RunWatch fresh;
        GameManagerBehavior& manager = Manager(2, GameState::AdventureScene);
        world.Step();
        GameManagerBehavior::CoinsEarn = 53;
        (manager.*end)();
        // The counter moves on before the watch first looks, so reading CoinsEarn in AfterFrame
        // would give 54 instead of the settled 53.
        GameManagerBehavior::CoinsEarn = 54;  // a coin still falling onto the ship
        world.Step();
        fresh.AfterFrame(world->clock());
        RunSummary summary;
        fresh.Fill(summary);
        EXPECT_EQ(summary.coinsRun, 53);
        manager.gameObject().SetActive(false);
    }
}

TEST_F(RunWatchTest, ReportsTheLastBossFightWithItsHealthAtStartAndEnd) {
    RunSummary summary;
    watch.Fill(summary);
    EXPECT_FALSE(summary.boss) << "no boss, no member";
    EXPECT_EQ(summary.ToJson().find("boss"), std::string::npos);

    HealthBar::HealthChanged.Raise(120, 120);
    // A second fight replaces the first, so the start is 300 and not 120. The second argument is
    // the health left, and the summary reports -4 as 0.
    HealthBar::HealthChanged.Raise(300, 300);
    HealthBar::HealthChanged.Raise(300, -4);  // the killing hit went past zero
    watch.Fill(summary);
    ASSERT_TRUE(summary.boss);
    EXPECT_EQ(summary.boss->start, 300);
    EXPECT_EQ(summary.boss->end, 0);
    EXPECT_NE(summary.ToJson().find(R"("boss": {)"), std::string::npos);
}

TEST_F(RunWatchTest, ARevivedRunGoesOn) {
    GameManagerBehavior& manager = Manager(1, GameState::AdventureScene);
    world.Step();
    manager.LevelFailedUIController();
    world.Step(32);
    watch.AfterFrame(world->clock());
    manager.gameOver = false;  // the failure screen's revive
    world.Step();
    watch.AfterFrame(world->clock());
    // Had the watch kept the end it saw before the revive, it would finish about a second in, far
    // short of 2.9.
    EXPECT_GT(FramesUntilFinished(3.0), 2.9);
}

TEST_F(RunWatchTest, ScenesWithoutAPlayingManagerStayRunning) {
    for (bool homeScene : {false, true}) {
        SCOPED_TRACE(homeScene ? "home scene" : "no manager");
        RunWatch fresh;
        // gameOver is set on purpose: in the home scene even that must not count as the end of a
        // run.
        if (homeScene) Manager(0, GameState::HomeScene).gameOver = true;
        world.Step(5);
        fresh.AfterFrame(world->clock());
        RunSummary summary;
        fresh.Fill(summary);
        EXPECT_EQ(summary.result, "running");
        EXPECT_FALSE(fresh.Finished(world->clock()));
    }
}

}  // namespace
}  // namespace henstorm::test
