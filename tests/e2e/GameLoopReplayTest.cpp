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
constexpr const char* kLevel1 = "540 600";
}  // namespace map
namespace play {
constexpr const char* kPause = "974 1816";
constexpr const char* kResume = "540 1144";
constexpr const char* kLeave = "540 996";    // LEVEL MAP in a level, HOME in the endless scene
constexpr const char* kRanking = "440 810";  // in a level
}  // namespace play

const char* kHeader = "henstorm-input 1\nseed 3\n";

// Replays of the game loop, headless with the autopilot flying the levels; the replay's taps and
// confirm keys (Return clicks a panel's main action) work the screens.
class GameLoopReplayTest : public ProgramRuns {
protected:
    // Replays `input` (after the header) for `frames` frames, with the autopilot; the summary.
    nlohmann::json Replay(const std::string& input, const char* frames, const std::string& dataDir = "") {
        Write("input.txt", kHeader + input);
        std::vector<std::string> args = {"--headless", "--replay", Path("input.txt"), "--autoplay", "--frames",
                                         frames,       "--summary", Path("summary.json")};
        if (!dataDir.empty()) args.insert(args.end(), {"--data-dir", dataDir});
        std::string errors;
        EXPECT_EQ(Run(args, &errors), 0) << errors;
        return Summary("summary.json");
    }
};

using Scenes = std::vector<std::string>;

// From a fresh start into level 1 by the confirm key (home's START, the shop's START); there the
// pause panel's LEVEL MAP goes back to the map at full speed, paying nothing.
TEST_F(GameLoopReplayTest, ThePausePanelLeavesALevelForTheMap) {
    const std::string input = std::string("250 key Return\n") +   // home: START
                              "320 tap " + map::kLevel1 + "\n" +   // the map: level 1
                              "400 key Return\n" +                 // the shop: START
                              "600 key P\n" +                      // pause
                              "630 tap " + play::kLeave + "\n" +   // LEVEL MAP
                              "end 700\n";
    const nlohmann::json summary = Replay(input, "700");
    EXPECT_EQ(SceneNames(summary), (Scenes{"Splash", "Main", "Map_Level", "Level1", "Map_Level"}));
    EXPECT_EQ(summary.value("timeScale", -1.0), 1.0);
    EXPECT_EQ(summary.value("coinsStored", -1), 0);
    EXPECT_EQ(summary.value("levelCompleted", -1), 0);
}

// The endless button opens at "LevelCompleted" 4, not 3; the endless pause panel's HOME goes home.
TEST_F(GameLoopReplayTest, TheEndlessButtonOpensAtLevelFourAndItsPausePanelLeadsHome) {
    struct Case {
        int levelCompleted;
        Scenes scenes;
    };
    for (const Case& c : {Case{3, {"Splash", "Main"}}, Case{4, {"Splash", "Main", "Endless", "Main"}}}) {
        SCOPED_TRACE(c.levelCompleted);
        const std::string saves = Path("saves" + std::to_string(c.levelCompleted));
        std::filesystem::create_directories(saves);
        {
            SettingsStore store;
            ASSERT_TRUE(store.Open(saves + "/settings.db"));
            GameKeys::LevelCompleted.Write(store, c.levelCompleted);
            ASSERT_TRUE(store.Save());
        }
        const nlohmann::json summary = Replay(std::string("250 tap ") + home::kEndless + "\n" +
                                                  "400 key P\n" +                     //
                                                  "430 tap " + play::kLeave + "\n" +  //
                                                  "end 500\n",
                                              "500", saves);
        EXPECT_EQ(SceneNames(summary), c.scenes);
        EXPECT_EQ(summary.value("timeScale", -1.0), 1.0);
    }
}

// The pause panel worked by taps while the autopilot flies: the pause button freezes the game, the
// ranking button leaves the panel open, resume lets the game run, P pauses again.

// The pause panel worked by taps while the autopilot flies: the pause button freezes the game, the
// ranking button leaves the panel open, resume lets the game run, P pauses again.
TEST_F(GameLoopReplayTest, ThePausePanelByTapsOverTheAutopilot) {
    const std::string input = std::string("scene Level1\n") +       //
                              "60 tap " + play::kPause + "\n" +     //
                              "90 tap " + play::kRanking + "\n" +   //
                              "120 tap " + play::kResume + "\n" +   //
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
