#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/ProgramRuns.h"
#include "meta/GameKeys.h"
#include "platform/store/SettingsStore.h"

namespace henstorm::test {
namespace {

// Where the buttons a replay taps sit, in canvas units (1080 x 1920, origin bottom-left).
namespace home {
constexpr const char* kEndless = "540 584";
}  // namespace home
namespace map {
constexpr const char* kLevel1 = "540 773";  // the view starts above the banner home has shown
}  // namespace map
namespace shop {
constexpr const char* kShield = "540 650";
}  // namespace shop
namespace play {
constexpr const char* kPause = "974 1816";
constexpr const char* kResume = "540 1144";
constexpr const char* kLeave = "540 996";    // LEVEL MAP in a level, HOME in the endless scene
constexpr const char* kRanking = "440 810";  // in a level
constexpr const char* kRevive = "540 604";   // the failure panel's REVIVE
constexpr const char* kCloseLeaderboards = "540 150";  // the game services' leaderboard screen
}  // namespace play

const char* kHeader = "henstorm-input 1\nseed 3\n";

// Replays of the game loop, headless with the autopilot flying the levels; the replay's taps and
// confirm keys (Return clicks a panel's main action) work the screens.
class GameLoopReplayTest : public ProgramRuns {
protected:
    // Replays `input` (after the header) for `frames` frames, into `dataDir` (else a fresh one), with
    // the autopilot unless the ship is to hold still; the summary.
    nlohmann::json Replay(const std::string& input, const char* frames, const std::string& dataDir = "",
                          bool autopilot = true) {
        Write("input.txt", kHeader + input);
        std::vector<std::string> args = {"--headless", "--replay",  Path("input.txt"),   "--frames",
                                         frames,       "--summary", Path("summary.json")};
        if (autopilot) args.push_back("--autoplay");
        if (!dataDir.empty()) args.insert(args.end(), {"--data-dir", dataDir});
        std::string errors;
        EXPECT_EQ(Run(args, &errors), 0) << errors;
        return Summary("summary.json");
    }

    // A data folder named `name` whose store holds "Coins" `coins` and "LevelCompleted" `levels`.
    std::string Saves(const std::string& name, int coins, int levels) {
        const std::string folder = Path(name);
        std::filesystem::create_directories(folder);
        SettingsStore store;
        EXPECT_TRUE(store.Open(folder + "/settings.db"));
        GameKeys::Coins.Write(store, coins);
        GameKeys::LevelCompleted.Write(store, levels);
        EXPECT_TRUE(store.Save());
        return folder;
    }
};

using Scenes = std::vector<std::string>;

// From a fresh start into level 1 by the confirm key (home's START, the shop's START); there the
// pause panel's LEVEL MAP goes back to the map at full speed, paying nothing.
TEST_F(GameLoopReplayTest, ThePausePanelLeavesALevelForTheMap) {
    const std::string input = std::string("250 key Return\n") +   // home: START
                              "320 tap " + map::kLevel1 + "\n" +  // the map: level 1
                              "400 key Return\n" +                // the shop: START
                              "600 key P\n" +                     // pause
                              "630 tap " + play::kLeave + "\n" +  // LEVEL MAP
                              "end 700\n";
    const nlohmann::json summary = Replay(input, "700");
    EXPECT_EQ(SceneNames(summary), (Scenes{"Splash", "Main", "Map_Level", "Level1", "Map_Level"}));
    EXPECT_EQ(summary.value("timeScale", -1.0), 1.0);
    EXPECT_EQ(summary.value("coinsStored", -1), 0);
    EXPECT_EQ(summary.value("levelCompleted", -1), 0);
}

// The endless button opens at "LevelCompleted" 4, not 3; the endless pause panel's HOME goes home
// (paused once the interstitial the endless start shows, 5 s in the default sandbox, has closed).
TEST_F(GameLoopReplayTest, TheEndlessButtonOpensAtLevelFourAndItsPausePanelLeadsHome) {
    struct Case {
        int levelCompleted;
        Scenes scenes;
    };
    for (const Case& c : {Case{3, {"Splash", "Main"}}, Case{4, {"Splash", "Main", "Endless", "Main"}}}) {
        SCOPED_TRACE(c.levelCompleted);
        const std::string saves = Saves("saves" + std::to_string(c.levelCompleted), 0, c.levelCompleted);
        const nlohmann::json summary =
            Replay(std::string("250 tap ") + home::kEndless + "\n" + "700 key P\n" +  //
                       "730 tap " + play::kLeave + "\n" +                             //
                       "end 800\n",
                   "800", saves);
        EXPECT_EQ(SceneNames(summary), c.scenes);
        EXPECT_EQ(summary.value("timeScale", -1.0), 1.0);
    }
}

// The shield for 8000 coins, tapped twice in the shop, is charged once; the still ship (no autopilot
// here) is lost and the failure panel's REVIVE, free with the shield, puts it back.
TEST_F(GameLoopReplayTest, TheShieldIsChargedOnceAndMakesTheFirstReviveFree) {
    const std::string input = std::string("250 key Return\n") +     // home: START
                              "320 tap " + map::kLevel1 + "\n" +    // the map: level 1
                              "360 tap " + shop::kShield + "\n" +   // the shield
                              "380 tap " + shop::kShield + "\n" +   // again: refused
                              "400 key Return\n" +                  // the shop: START
                              "2400 tap " + play::kRevive + "\n" +  // REVIVE, once the ship is lost
                              "end 2460\n";
    struct Stop {
        const char* frames;
        const char* result;
    };
    for (const Stop& stop : {Stop{"2390", "failure"}, Stop{"2460", "running"}}) {
        SCOPED_TRACE(stop.frames);
        const nlohmann::json summary =
            Replay(input, stop.frames, Saves(std::string("saves") + stop.frames, 16000, 0), false);
        EXPECT_EQ(SceneNames(summary), (Scenes{"Splash", "Main", "Map_Level", "Level1"}));
        EXPECT_EQ(summary.value("coinsStored", -1), 8000);
        EXPECT_EQ(summary.value("result", ""), stop.result);
    }
}

// The still ship is lost; the failure panel's REVIVE shows the sandbox's rewarded ad, whose reward puts
// the ship back; lost again, the panel offers no second revive.
TEST_F(GameLoopReplayTest, ARewardedAdRevivesTheShipOnceAndTheSecondFailureOffersNoRevive) {
    const std::string input = std::string("250 key Return\n") +     // home: START
                              "320 tap " + map::kLevel1 + "\n" +    // the map: level 1
                              "400 key Return\n" +                  // the shop: START
                              "1300 tap " + play::kRevive + "\n" +  // REVIVE, once the ship is lost
                              "end 2600\n";
    struct Stop {
        const char* frames;
        int rewardedShows;
        int rewards;
        int revives;
        const char* reviveButton;
    };
    for (const Stop& stop : {Stop{"1290", 0, 0, 0, "ready"}, Stop{"1350", 1, 0, 0, "greyed"},
                             Stop{"2600", 1, 1, 1, "hidden"}}) {
        SCOPED_TRACE(stop.frames);
        const nlohmann::json summary = Replay(input, stop.frames, "", false);
        EXPECT_EQ(SceneNames(summary), (Scenes{"Splash", "Main", "Map_Level", "Level1"}));
        EXPECT_EQ(summary.value("result", ""), "failure");
        const nlohmann::json& rewarded = summary["ads"]["rewarded"];
        EXPECT_EQ(rewarded.value("shows", -1), stop.rewardedShows) << rewarded.dump();
        EXPECT_EQ(rewarded.value("rewards", -1), stop.rewards);
        const nlohmann::json& panel = summary["failurePanel"];
        EXPECT_EQ(panel.value("revives", -1), stop.revives) << summary.dump();
        EXPECT_EQ(panel.value("reviveButton", ""), stop.reviveButton);
    }
}

// The pause panel worked by taps while the autopilot flies: the pause button freezes the game, the
// ranking button opens the leaderboards over the panel and their close button returns to it, resume
// lets the game run, P pauses again.
TEST_F(GameLoopReplayTest, ThePausePanelByTapsOverTheAutopilot) {
    const std::string input = std::string("scene Level1\n") +      //
                              "60 tap " + play::kPause + "\n" +    //
                              "90 tap " + play::kRanking + "\n" +  //
                              "105 tap " + play::kCloseLeaderboards + "\n" +  //
                              "120 tap " + play::kResume + "\n" +  //
                              "300 key P\nend 330\n";
    struct Stop {
        const char* frames;
        double timeScale;
    };
    for (const Stop& stop : {Stop{"100", 0.0}, Stop{"200", 1.0}, Stop{"330", 0.0}}) {
        SCOPED_TRACE(stop.frames);
        const nlohmann::json summary = Replay(input, stop.frames);
        EXPECT_EQ(summary.value("timeScale", -1.0), stop.timeScale) << summary.dump();
        EXPECT_EQ(summary.value("result", ""), "running");
        EXPECT_EQ(SceneNames(summary), (Scenes{"Splash", "Level1"}));
    }
}

}  // namespace
}  // namespace henstorm::test
