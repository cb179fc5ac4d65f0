#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "e2e/ChildProcess.h"
#include "platform/store/SettingsStore.h"
#include "support/WriteLockHolder.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// Flies a level with the autopilot, headless, in a scratch folder that also holds the saves.
class AutoplayRunTest : public testing::Test {
protected:
    AutoplayRunTest()
        : folder_(fs::temp_directory_path() /
                  ("henstorm-autoplay-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    ~AutoplayRunTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The program's exit code; its summary lands in `summary`.
    int Fly(const std::string& scene, int seed, std::string* errors) {
        const std::string out = (folder_ / "summary.json").string();
        const int code = RunProgram(
            {HENSTORM_BINARY, "--headless", "--autoplay", "--scene", scene, "--seed", std::to_string(seed),
             "--seconds", "300", "--data-dir", (folder_ / "data").string(), "--summary", out},
            errors, 120);
        std::ifstream in(out);
        summary = nlohmann::json::parse(in, nullptr, false);
        return code;
    }

    // Starts the data folder with a balance, as a player who has played before.
    void StoreCoins(int coins) {
        SettingsStore store;
        ASSERT_TRUE(store.Open((folder_ / "data" / "settings.db").string()));
        store.SetInt("Coins", coins);
        ASSERT_TRUE(store.Save());
    }
    std::string settingsFile() const { return (folder_ / "data" / "settings.db").string(); }

    nlohmann::json summary;

private:
    fs::path folder_;
};

constexpr int kEarlierCoins = 1000;

TEST_F(AutoplayRunTest, Level1IsFlownToAnEndWithAFullSummary) {
    StoreCoins(kEarlierCoins);
    std::string errors;
    ASSERT_EQ(Fly("Level1", 1, &errors), 0) << errors;
    ASSERT_TRUE(summary.is_object());
    for (const char* member : {"scene", "result", "score", "time", "wave", "maxwave", "power", "coinsRun",
                               "coinsStored", "frames", "simSeconds", "wallSeconds"})
        EXPECT_TRUE(summary.contains(member)) << member;
    EXPECT_EQ(summary["scene"], "Level1");
    const std::string result = summary["result"];
    ASSERT_TRUE(result == "victory" || result == "failure") << "the run did not end within 300 s";
    EXPECT_GT(summary["score"].get<int>(), 0);
    EXPECT_GT(summary["coinsRun"].get<int>(), 0);
    EXPECT_EQ(summary["maxwave"], 5);
    EXPECT_GE(summary["power"].get<int>(), 1);
    EXPECT_LE(summary["power"].get<int>(), 12);
    // The run stops one second of game time after its end, not at the time limit.
    EXPECT_NEAR(summary["simSeconds"].get<double>() - summary["time"].get<int>(), 1.5, 1.0);
    if (result == "victory") {
        EXPECT_EQ(summary["wave"], summary["maxwave"]);
        // The run's coins (a coin may still land in the last second) and the victory panel's score bonus
        // of 5 coins a thousand points are added to the stored total.
        const int paid = summary["coinsRun"].get<int>() + summary["score"].get<int>() / 1000 * 5;
        const int stored = summary["coinsStored"].get<int>() - kEarlierCoins;
        EXPECT_GE(stored, paid - 3);
        EXPECT_LE(stored, paid);
    }
    EXPECT_EQ(summary["saved"], true);
}

TEST_F(AutoplayRunTest, ARunThatCannotSaveSaysSoAndReportsWhatTheFileHolds) {
    StoreCoins(kEarlierCoins);
    // Another program holds the settings file's write lock for the whole run.
    WriteLockHolder other(settingsFile());
    std::string errors;
    const int code = Fly("Level1", 1, &errors);
    other.Release();

    EXPECT_EQ(code, 1) << errors;
    EXPECT_NE(errors.find("henstorm: the progress of this run could not be saved: database is locked\n"),
              std::string::npos)
        << errors;
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["result"], "victory");
    EXPECT_GT(summary["coinsRun"].get<int>(), 0);
    EXPECT_EQ(summary["coinsStored"], kEarlierCoins) << "the balance the file holds, not the one in memory";
    EXPECT_EQ(summary["saved"], false);
}

}  // namespace
}  // namespace henstorm::test
