#include <gtest/gtest.h>

#include <string>

#include "e2e/ProgramRuns.h"

namespace henstorm::test {
namespace {

// Where the play scenes' buttons sit, in canvas units (1080 x 1920, origin bottom-left).
namespace play {
constexpr const char* kPause = "975 1815";
constexpr const char* kResume = "540 1180";
constexpr const char* kRanking = "420 770";
}  // namespace play

using GameLoopReplayTest = ProgramRuns;

// The pause panel worked by taps while the autopilot flies: the pause button freezes the game, the
// ranking button leaves the panel open, resume lets the game run, P pauses again.
TEST_F(GameLoopReplayTest, ThePausePanelByTapsOverTheAutopilot) {
    Write("pause.txt", std::string("henstorm-input 1\nseed 3\nscene Level1\n") +  //
                           "60 tap " + play::kPause + "\n" +                    //
                           "90 tap " + play::kRanking + "\n" +                  //
                           "120 tap " + play::kResume + "\n" +                  //
                           "300 key P\nend 330\n");
    struct Stop {
        const char* frames;
        double timeScale;
    };
    for (const Stop& stop : {Stop{"100", 0.0}, Stop{"200", 1.0}, Stop{"330", 0.0}}) {
        SCOPED_TRACE(stop.frames);
        std::string errors;
        ASSERT_EQ(Run({"--headless", "--replay", Path("pause.txt"), "--autoplay", "--frames", stop.frames,
                       "--summary", Path("summary.json")},
                      &errors),
                  0)
            << errors;
        const nlohmann::json summary = Summary("summary.json");
        EXPECT_EQ(summary.value("timeScale", -1.0), stop.timeScale) << summary.dump();
        EXPECT_EQ(summary.value("result", ""), "running");
        EXPECT_EQ(SceneNames(summary), (std::vector<std::string>{"Splash", "Level1"}));
    }
}

}  // namespace
}  // namespace henstorm::test
