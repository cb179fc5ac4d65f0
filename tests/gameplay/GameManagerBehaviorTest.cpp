/*
 * Takes the game manager through its runs: wave banners, the play clock, end panels, coin payout,
 * revive, first-launch defaults and music. Manager(level, state) creates it for a scene; the tests
 * then step frames, call SetMaxWave(), SetWave(), SetHealth() or LevelFailedUIController(), and
 * read the texts, panels, run result and store. Order matters in the play scenes, because the
 * first frame resets score, power, time and the static CoinsEarn, so values meant to last are set
 * after it. Waits are checked by stepping just short of a limit and then past it.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "gameplay/GameManagerBehavior.h"
#include "meta/Music.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Screen.h"

namespace henstorm::test {
namespace {

using RunResult = GameManagerBehavior::RunResult;

class GameManagerBehaviorTest : public RunFixture {};

// Wave banners for a level of `maxwave` waves after `SetWave(wave)`, in an adventure level.
struct BannerCase {
    const char* name;
    int maxwave;
    int wave;
    // Expected visibility of the three banner objects, and whether the run has been won. labelText
    // is compared only when the label is expected to show.
    bool label, total, final, won;
    const char* labelText;
};

// The fixture already derives from the test base class, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second copy of that base.
class WaveBannerTest : public GameManagerBehaviorTest, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(WaveBannerTest, ShowsTheBannerOfTheWaveOrWins) {
    const BannerCase& c = GetParam();
    GameManagerBehavior& manager = Manager(3, GameState::AdventureScene);
    world.Step();
    manager.SetMaxWave(c.maxwave);
    // The wave is an index from 0: the label shows index + 1, the index maxwave - 1 brings the
    // final banner, and maxwave itself is past the last wave and wins.
    manager.SetWave(c.wave);

    EXPECT_EQ(manager.waveMax->text, "/" + std::to_string(c.maxwave));
    EXPECT_EQ(Shown(manager.waveLabel), c.label);
    EXPECT_EQ(Shown(manager.waveMax), c.total);
    EXPECT_EQ(Shown(manager.finalwave), c.final);
    if (c.label) {
        EXPECT_EQ(manager.waveLabel->text, c.labelText);
    }
    EXPECT_EQ(manager.gameOver, c.won);
    EXPECT_EQ(manager.runResult(), c.won ? RunResult::Victory : RunResult::Running);

    world.StepSeconds(2.1);
    EXPECT_FALSE(Shown(manager.waveLabel) || Shown(manager.waveMax) || Shown(manager.finalwave))
        << "every banner is gone 2 s later";
}

// With three waves, index 0 shows "WAVE 1" and the total, index 2 shows just the final banner, and
// index 3 wins. With a single wave, index 0 is already the last one, so the label never comes up.
INSTANTIATE_TEST_SUITE_P(
    Waves, WaveBannerTest,
    ::testing::Values(BannerCase{"SingleWaveLevelStartsOnTheFinalBanner", 1, 0, false, false, true, false,
                                 ""},
                      BannerCase{"FirstOfThree", 3, 0, true, true, false, false, "WAVE 1"},
                      BannerCase{"SecondOfThree", 3, 1, true, true, false, false, "WAVE 2"},
                      BannerCase{"LastIndexShowsTheFinalBanner", 3, 2, false, false, true, false, ""},
                      BannerCase{"MaxwaveWinsAtOnceWithoutABanner", 3, 3, false, false, false, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerBehaviorTest, TheEndlessSceneHidesTheWaveTotal) {
    GameManagerBehavior& manager = Manager(1, GameState::EndlessScene);
    world.Step();
    manager.SetMaxWave(5);
    // Shown by hand first, so that its being hidden afterwards is the work of SetWave().
    manager.waveMax->gameObject().SetActive(true);
    manager.SetWave(1);
    EXPECT_TRUE(Shown(manager.waveLabel));
    EXPECT_EQ(manager.waveLabel->text, "WAVE 2");
    EXPECT_FALSE(Shown(manager.waveMax));
}

TEST_F(GameManagerBehaviorTest, TimeCountsWholeSecondsOfGameTimeFromTheFirstFrame) {
    GameManagerBehavior& manager = Manager(2, GameState::AdventureScene);
    world.Step();
    EXPECT_EQ(manager.time, 1) << "onesecond starts at 0, so the first running frame counts a second";
    // 64 frames add up to exactly one second here, which leaves the countdown at 0. A count needs
    // it below 0, so it falls on the 65th frame.
    world.Step(64);
    EXPECT_EQ(manager.time, 1) << "a full second has run out but is not below 0 yet";
    world.Step();
    EXPECT_EQ(manager.time, 2) << "the remainder is dropped: each further second takes 65 frames";

    Time::SetTimeScale(0);
    world.StepSeconds(5);
    EXPECT_EQ(manager.time, 2) << "frozen while the time scale is 0";
    Time::SetTimeScale(1);
    // Three more counts of 65 frames each take the time from 2 to 5; the frozen stretch before
    // added nothing to the countdown.
    world.Step(3 * 65);
    EXPECT_EQ(manager.time, 5);
}

TEST_F(GameManagerBehaviorTest, EndPanelsOpenOneSecondAfterTheEndAndNotWhilePaused) {
    GameManagerBehavior& manager = Manager(2, GameState::AdventureScene);
    world.Step();
    manager.LevelFailedUIController();
    EXPECT_TRUE(manager.gameOver);
    EXPECT_EQ(manager.runResult(), RunResult::Failure);
    // Of the three waits, the 0.9 s here and the 0.2 s at the end count towards the one second,
    // 1.1 s together. The 3 s in between pass at time scale 0 and would have opened the panel if
    // the wait ran in real time.
    world.StepSeconds(0.9);
    EXPECT_FALSE(Shown(manager.panel_LevelFailedUIController));
    Time::SetTimeScale(0);
    world.StepSeconds(3);
    EXPECT_FALSE(Shown(manager.panel_LevelFailedUIController)) << "the wait is in game time";
    Time::SetTimeScale(1);
    world.StepSeconds(0.2);
    EXPECT_TRUE(Shown(manager.panel_LevelFailedUIController));
    EXPECT_FALSE(Shown(manager.PauseBtn));
    EXPECT_FALSE(Shown(manager.panel_Victory));

    // Taken when the run has already been over for 1.1 s of game time; two more seconds would add
    // at least one count if the clock still ran.
    const int timeAtEnd = manager.time;
    world.StepSeconds(2);
    EXPECT_EQ(manager.time, timeAtEnd) << "the clock stops with the run";
}

TEST_F(GameManagerBehaviorTest, VictoryOpensTheVictoryPanel) {
    GameManagerBehavior& manager = Manager(2, GameState::AdventureScene);
    world.Step();
    manager.SetMaxWave(2);
    // Index 2 of two waves lies past the last one, so this call wins the run without any wave
    // being played.
    manager.SetWave(2);
    EXPECT_EQ(manager.runResult(), RunResult::Victory);
    world.StepSeconds(1.1);
    EXPECT_TRUE(Shown(manager.panel_Victory));
    EXPECT_FALSE(Shown(manager.panel_LevelFailedUIController));
    EXPECT_FALSE(Shown(manager.PauseBtn));
}

// Stored "Coins" after a run that collected `collected` coins and ended as given, from `before`.
struct PayoutCase {
    const char* name;
    GameState state;
    int collected;
    bool victory;
    int stored;
    // Has a default, so that just the cases near the upper limit need to name their own starting
    // balance.
    int before = 100;
};

// The largest balance an int can hold; a payout that would go beyond it has to stop here instead
// of wrapping to a negative total.
constexpr int kTopBalance = std::numeric_limits<int>::max();

class CoinPayoutTest : public GameManagerBehaviorTest, public ::testing::WithParamInterface<PayoutCase> {};

TEST_P(CoinPayoutTest, PaysTheRunsCoinsIntoTheStoredTotal) {
    const PayoutCase& c = GetParam();
    store.SetInt("Coins", c.before);
    GameManagerBehavior& manager = Manager(4, c.state);
    world.Step();
    // Set after the first frame, which resets the coins to 0 in both play scenes. Set any earlier,
    // the payout would be worked out from 0.
    GameManagerBehavior::CoinsEarn = c.collected;
    // CoinText is brought up to date by a frame, not by the assignment to the static counter.
    world.Step();
    EXPECT_EQ(manager.CoinText->text, std::to_string(c.collected));
    if (c.victory) {
        manager.SetMaxWave(1);
        manager.SetWave(1);
    } else {
        manager.LevelFailedUIController();
    }
    // Read without stepping a frame: the payout is stored during the call that ends the run, not
    // when the panel opens a second later.
    EXPECT_EQ(store.GetInt("Coins"), c.stored);
}

// An endless failure pays a tenth rounded down: 19 coins give 1, so 100 becomes 101, and 9 coins
// give 0. A victory pays the full 19 in either scene. Near the top, 67 coins on a balance with
// room for 10, and a share of 10 on one with room for 1, both end at kTopBalance.
INSTANTIATE_TEST_SUITE_P(
    Payouts, CoinPayoutTest,
    ::testing::Values(PayoutCase{"EndlessFailurePaysATenth", GameState::EndlessScene, 19, false, 101},
                      PayoutCase{"EndlessFailureBelowTenPaysNothing", GameState::EndlessScene, 9, false, 100},
                      PayoutCase{"AdventureFailurePaysNothing", GameState::AdventureScene, 19, false, 100},
                      PayoutCase{"AdventureVictoryPaysEverything", GameState::AdventureScene, 19, true, 119},
                      PayoutCase{"EndlessVictoryPaysEverything", GameState::EndlessScene, 19, true, 119},
                      PayoutCase{"AVictoryNearTheTopStopsAtTheTop", GameState::AdventureScene, 67, true,
                                 kTopBalance, kTopBalance - 10},
                      PayoutCase{"AShareNearTheTopStopsAtTheTop", GameState::EndlessScene, 100, false,
                                 kTopBalance, kTopBalance - 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerBehaviorTest, AVictoryAfterAReviveOnlyPaysTheCoinsSinceTheRevive) {
    store.SetInt("Coins", 50);
    GameManagerBehavior& manager = Manager(4, GameState::AdventureScene);
    manager.SetMaxWave(2);
    world.Step();
    GameManagerBehavior::CoinsEarn = 7;
    // An adventure failure pays nothing, so the stored total is still 50 and the 7 coins are lost
    // unless the run itself keeps them.
    manager.LevelFailedUIController();
    EXPECT_EQ(manager.checkLevelFailedUIController, 1);
    world.StepSeconds(1.5);

    manager.gameOver = false;  // the failure screen's revive
    EXPECT_EQ(manager.runResult(), RunResult::Running);
    // The first frame after the revive drops the 7 coins of the failed stretch, brings the text
    // back to 0 and clears the failure flag.
    world.Step();
    EXPECT_EQ(GameManagerBehavior::CoinsEarn, 0);
    EXPECT_EQ(manager.CoinText->text, "0");
    EXPECT_EQ(manager.checkLevelFailedUIController, 0);

    // Added to the 0 left by the revive, so the victory pays 50 + 5 = 55. Had the 7 coins stayed,
    // the total would be 62.
    GameManagerBehavior::CoinsEarn += 5;
    manager.SetWave(2);
    EXPECT_EQ(store.GetInt("Coins"), 55);
    EXPECT_EQ(manager.runResult(), RunResult::Victory);
}

TEST_F(GameManagerBehaviorTest, TheFirstFrameResetsTheRunOnlyInAdventureAndEndless) {
    struct Case {
        GameState state;
        const char* label;
        bool resets;
    };
    for (const Case& c :
         {Case{GameState::AdventureScene, "LEVEL 7", true},
          Case{GameState::EndlessScene, "ENDLESS MODE", true},
          Case{GameState::BeforeStart, "untouched", false}, Case{GameState::HomeScene, "untouched", false}}) {
        SCOPED_TRACE(c.label);
        GameManagerBehavior& manager = Manager(7, c.state);
        manager.Level_Infor->text = "untouched";
        // The values planted here differ from what a reset would leave, so a reset and an
        // untouched field can be told apart.
        manager.score = 40;
        manager.power = 6;
        manager.time = 9;
        manager.checkLevelFailedUIController = 1;
        GameManagerBehavior::CoinsEarn = 3;
        world.Step();
        EXPECT_EQ(manager.Level_Infor->text, c.label);
        EXPECT_EQ(manager.score, c.resets ? 0 : 40);
        EXPECT_EQ(manager.power, c.resets ? 1 : 6);
        if (c.resets) {
            EXPECT_EQ(manager.scoreIngame->text, "0");
            EXPECT_EQ(manager.powerText->text, "POWER 1/12");
            EXPECT_EQ(GameManagerBehavior::CoinsEarn, 0);
            EXPECT_EQ(manager.time, 1) << "reset, then the first running frame counts";
        } else {
            EXPECT_EQ(GameManagerBehavior::CoinsEarn, 3);
            EXPECT_EQ(manager.time, 10) << "not reset; the frame still counts";
        }
        // Cleared in all four scenes, unlike score, power and coins, which keep their values
        // outside the play scenes.
        EXPECT_EQ(manager.checkLevelFailedUIController, 0);
        // The old manager has to be gone before the next pass creates one; the frame that follows
        // lets the destruction take effect.
        GameObject::Destroy(&manager.gameObject());
        world.Step();
    }
}

TEST_F(GameManagerBehaviorTest, TheHomeSceneWritesFirstLaunchDefaultsOnceAndDoesNotRun) {
    // Starts from another setting, so that the never-sleep value found later must have come from
    // the manager.
    Screen::SetSleepTimeout(Screen::kSystemSetting);
    GameManagerBehavior& home = Manager(0, GameState::HomeScene);
    // No frame has run yet: the defaults are written while the manager is being created and
    // enabled.
    EXPECT_EQ(store.GetInt("FirstOnApp"), 1);
    EXPECT_EQ(store.GetInt("Music"), 1);
    EXPECT_EQ(store.GetInt("Sound"), 1);
    // A missing number also reads as 0, so the value alone would not show that the key was
    // written.
    EXPECT_TRUE(store.HasKey("Money"));
    EXPECT_EQ(store.GetInt("Money"), 0);

    // The failure flag is cleared in the home scene too, while the score set next to it stays as
    // it is.
    home.checkLevelFailedUIController = 1;
    home.score = 12;
    world.StepSeconds(2);
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    EXPECT_EQ(home.checkLevelFailedUIController, 0);
    EXPECT_EQ(home.time, 0) << "no clock outside play";
    EXPECT_EQ(home.score, 12);
    EXPECT_EQ(home.CoinText->text, "");

    store.SetInt("Music", 0);  // the player switched the music off
    store.SetInt("Money", 30);
    // Off and on goes through enabling again. FirstOnApp is 1 by now, so the player's own choices
    // must survive it.
    home.gameObject().SetActive(false);
    home.gameObject().SetActive(true);
    EXPECT_EQ(store.GetInt("Music"), 0) << "defaults are written only while FirstOnApp is 0";
    EXPECT_EQ(store.GetInt("Money"), 30);
}

TEST_F(GameManagerBehaviorTest, APlaySceneDoesNotWriteTheFirstLaunchDefaults) {
    // No frame is needed before the checks, since in the home scene the keys exist as soon as the
    // manager does.
    Manager(3, GameState::AdventureScene);
    EXPECT_FALSE(store.HasKey("FirstOnApp"));
    EXPECT_FALSE(store.HasKey("Music"));
}

TEST_F(GameManagerBehaviorTest, SetHealthEndsTheRunAtZero) {
    GameManagerBehavior& manager = Manager(3, GameState::AdventureScene);
    // A positive value leaves the run going; reaching 0 ends it as a failure within the call,
    // before any frame.
    manager.SetHealth(2);
    EXPECT_FALSE(manager.gameOver);
    manager.SetHealth(0);
    EXPECT_TRUE(manager.gameOver);
    EXPECT_EQ(manager.runResult(), RunResult::Failure);
    EXPECT_EQ(manager.Health(), 0);
}

TEST_F(GameManagerBehaviorTest, FindTakesTheManagerOfTheActiveGameManagerObject) {
    EXPECT_EQ(GameManagerBehavior::Find(), nullptr);
    GameManagerBehavior& manager = Manager(3, GameState::AdventureScene);
    EXPECT_EQ(GameManagerBehavior::Find(), &manager);
    // The object still exists but is inactive, and Find() passes over it.
    manager.gameObject().SetActive(false);
    EXPECT_EQ(GameManagerBehavior::Find(), nullptr);
}

// The music player with six tunes, started on its first frame.
class GameManagerMusicTest : public GameManagerBehaviorTest {
protected:
    Music& MusicPlayer() {
        GameObject& object = world->CreateObject("Music");
        // Does not start by itself, so a playing source means that something asked for a tune.
        object.AddComponent<AudioSource>().playOnAwake = false;
        Music& music = object.AddComponent<Music>();
        for (int i = 0; i < 6; ++i) {
            // The clip library is one shared instance, so the names carry this test's prefix to
            // keep clear of other clips. At 60 s a tune cannot run out within these tests, which
            // makes a silent source a stopped one.
            std::string name = "GameManagerMusicTest.tune" + std::to_string(i);
            AudioClipLibrary::Instance().SetLength(name, 60);
            music.music.push_back(AudioClipLibrary::Instance().Find(name));
        }
        return music;
    }
    // Index of the clip on the player's source in its list, or -1.
    static int TuneIndex(const Music& music) {
        for (std::size_t i = 0; i < music.music.size(); ++i)
            if (music.musicAudioSource->clip == music.music[i]) return static_cast<int>(i);
        // The source may hold no clip from the list, for instance before a tune has been chosen.
        return -1;
    }
};

TEST_F(GameManagerMusicTest, EveryEnableLoopsARandomPlayTune) {
    Music& music = MusicPlayer();
    // The player has to be started before the manager is enabled, so that a tune can be set at
    // once, without waiting for a frame.
    world.Step();
    GameManagerBehavior& manager = Manager(3, GameState::AdventureScene);
    std::set<int> seen;
    // Only indexes 2, 3 and 4 may turn up, and all of them have to. If they are equally likely, 40
    // draws miss a given one with a chance of (2/3)^40, less than one in ten million.
    for (int i = 0; i < 40; ++i) {
        manager.gameObject().SetActive(false);
        manager.gameObject().SetActive(true);
        seen.insert(TuneIndex(music));
        EXPECT_TRUE(music.musicAudioSource->isPlaying());
        EXPECT_TRUE(music.musicAudioSource->loop());
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
}

TEST_F(GameManagerMusicTest, InTheFirstSceneTheTuneStartsOnceTheMusicPlayerHasStarted) {
    GameManagerBehavior& manager = Manager(0, GameState::HomeScene);
    Music& music = MusicPlayer();  // enabled after the manager, started on the same first frame
    // With no player registered yet, the manager could not have started a tune when it was
    // enabled, so the tune found below was started during the frame.
    ASSERT_EQ(Music::THIS, nullptr);
    world.Step();
    ASSERT_EQ(Music::THIS, &music);
    // Rules out both "no tune from the list" (-1) and the first two entries, which are not play
    // tunes.
    EXPECT_GE(TuneIndex(music), 2);
    EXPECT_TRUE(music.musicAudioSource->isPlaying());
    (void)manager;
}

TEST_F(GameManagerMusicTest, TheEndOfARunStopsTheMusic) {
    for (bool victory : {true, false}) {
        SCOPED_TRACE(victory ? "victory" : "failure");
        Music& music = MusicPlayer();
        world.Step();
        GameManagerBehavior& manager = Manager(3, GameState::AdventureScene);
        // Without music running beforehand, the check that it has stopped would prove nothing.
        ASSERT_TRUE(music.musicAudioSource->isPlaying());
        manager.SetMaxWave(1);
        if (victory)
            manager.SetWave(1);
        else
            manager.LevelFailedUIController();
        EXPECT_FALSE(music.musicAudioSource->isPlaying());
        // Both are rebuilt in the next pass, so the frame after this clears them away first;
        // otherwise two players and two managers would exist together.
        GameObject::Destroy(&manager.gameObject());
        GameObject::Destroy(&music.gameObject());
        world.Step();
    }
}

}  // namespace
}  // namespace henstorm::test
