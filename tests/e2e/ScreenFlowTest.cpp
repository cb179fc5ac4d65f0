#include <gtest/gtest.h>

#include <string>

#include "e2e/ProgramRuns.h"

namespace henstorm::test {
namespace {

// Where the menus' buttons sit, in canvas units (1080 x 1920, origin bottom-left).
namespace menu {
constexpr const char* kHomeStart = "540 790";
constexpr const char* kMapLevel1 = "540 773";  // the map's view starts above the banner home has shown
constexpr const char* kMapLevel2 = "742 840";
constexpr const char* kShopStart = "540 320";
constexpr const char* kVictoryNext = "540 390";
}  // namespace menu

using ScreenFlowTest = ProgramRuns;

// A player's first session from a fresh data folder, by taps while the autopilot flies: home, the map,
// level 1's shop, the level won, Next back to the map where level 2 is open (behind the interstitial
// Next shows, 5 s in the default sandbox), and on into level 2. The tap on Next waits long enough for
// any seed's win of level 1.
TEST_F(ScreenFlowTest, HomeMapShopLevelVictoryNextAndTheNextLevel) {
    Write("session.txt", std::string("henstorm-input 1\nseed 3\n") +    //
                             "200 tap " + menu::kHomeStart + "\n" +     //
                             "260 tap " + menu::kMapLevel1 + "\n" +     //
                             "320 tap " + menu::kShopStart + "\n" +     //
                             "7600 tap " + menu::kVictoryNext + "\n" +  //
                             "7960 tap " + menu::kMapLevel2 + "\n" +    //
                             "8020 tap " + menu::kShopStart + "\n" +    //
                             "end 8100\n");
    std::string errors;
    ASSERT_EQ(Run({"--headless", "--replay", Path("session.txt"), "--autoplay", "--summary", Path("s.json")},
                  &errors),
              0)
        << errors;
    const nlohmann::json summary = Summary("s.json");
    EXPECT_EQ(SceneNames(summary),
              (std::vector<std::string>{"Splash", "Main", "Map_Level", "Level1", "Map_Level", "Level2"}))
        << summary.dump();
    EXPECT_EQ(summary.value("levelCompleted", -1), 1);
    EXPECT_GT(summary.value("coinsStored", 0), 5) << "level 1's coins and its score bonus";
}

}  // namespace
}  // namespace henstorm::test
