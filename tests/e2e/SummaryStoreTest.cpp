/*
 * Checks that the summary reports progress which was in the store before the program started. The
 * constructor saves known values to the saves folder, RunScene runs a scene on that folder, and
 * the test compares what comes back for a level and for the endless scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/ProgramRuns.h"
#include "meta/GameKeys.h"
#include "platform/store/SettingsStore.h"

namespace henstorm::test {
namespace {

// Runs into a data folder whose store was filled beforehand, as a player's saves would be.
class SummaryStoreTest : public ProgramRuns {
protected:
    // The store is a local, so it is gone before a run opens the same file.
    SummaryStoreTest() {
        std::filesystem::create_directories(Path("saves"));
        SettingsStore store;
        EXPECT_TRUE(store.Open(Path("saves/settings.db")));
        GameKeys::Coins.Write(store, 500);
        GameKeys::LevelCompleted.Write(store, 3);
        GameKeys::HighScore.Write(store, 1, 999999);
        GameKeys::HighScoreEndless.Write(store, 1234);
        EXPECT_TRUE(store.Save());
    }

    // Naming --data-dir keeps Run from adding a fresh folder, so both scenes read the same saves.
    nlohmann::json RunScene(const char* scene, const char* frames) {
        std::string errors;
        EXPECT_EQ(Run({"--headless", "--scene", scene, "--autoplay", "--seed", "1", "--frames", frames,
                       "--data-dir", Path("saves"), "--summary", Path("summary.json")},
                      &errors),
                  0)
            << errors;
        return Summary("summary.json");
    }
};

TEST_F(SummaryStoreTest, TheStoredProgressIsReadAtTheEndForTheScenePlayedLast) {
    const nlohmann::json level = RunScene("Level1", "600");
    EXPECT_EQ(level.value("coinsStored", 0), 500) << "no payout before the run ends";
    EXPECT_EQ(level.value("levelCompleted", 0), 3);
    EXPECT_EQ(level.value("highScore", 0), 999999) << "the best of level 1";
    EXPECT_EQ(level.value("timeScale", 0.0), 1.0);

    // Same store, other scene: the high score moves from 999999 to 1234 while the level count
    // stays 3.
    const nlohmann::json endless = RunScene("Endless", "120");
    EXPECT_EQ(endless.value("highScore", 0), 1234) << "the endless record";
    EXPECT_EQ(endless.value("levelCompleted", 0), 3);
}

}  // namespace
}  // namespace henstorm::test
