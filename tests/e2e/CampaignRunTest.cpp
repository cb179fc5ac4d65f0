#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// A lean sample of the campaign, run by the built program headless; bench/difficulty-curve flies
// every level and seed. The autopiloted runs are long, so the sanitizer pass (which the normal pass
// covers) leaves them out.
#if defined(HENSTORM_SANITIZED)
constexpr bool kSlowBuild = true;
#else
constexpr bool kSlowBuild = false;
#endif

struct Flight {
    const char* scene;
    int seed;
    bool autoplay;
    double seconds;  // the run's limit
};

class CampaignRunTest : public testing::Test {
protected:
    CampaignRunTest()
        : folder_(fs::temp_directory_path() /
                  ("henstorm-campaign-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    ~CampaignRunTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The summary of a run in a fresh data folder (so the stored coins are the run's payout).
    nlohmann::json Fly(const Flight& run) {
        const fs::path data = folder_ / (std::string(run.scene) + std::to_string(run.seed));
        const std::string out = (folder_ / "summary.json").string();
        std::vector<std::string> argv = {HENSTORM_BINARY, "--headless",
                                         "--scene",       run.scene,
                                         "--seed",        std::to_string(run.seed),
                                         "--seconds",     std::to_string(run.seconds),
                                         "--data-dir",    data.string(),
                                         "--summary",     out};
        if (run.autoplay) argv.push_back("--autoplay");
        std::string errors;
        EXPECT_EQ(RunProgram(argv, &errors, 240), 0) << errors;
        std::ifstream in(out);
        return nlohmann::json::parse(in, nullptr, false);
    }

private:
    fs::path folder_;
};

TEST_F(CampaignRunTest, AShipThatHoldsStillIsLostWithinAFewMinutes) {
    for (const char* scene : {"Level1", "Level2", "Level17", "Endless"}) {
        SCOPED_TRACE(scene);
        const nlohmann::json summary = Fly({scene, 1, false, 300});
        ASSERT_TRUE(summary.is_object());
        EXPECT_EQ(summary["result"], "failure");
        EXPECT_LT(summary["time"].get<int>(), 120);
    }
}

TEST_F(CampaignRunTest, TheAutopilotBeatsTheBossesFromWhatItSees) {
    if (kSlowBuild) GTEST_SKIP() << "long runs; covered by the normal pass";
    struct Case {
        const char* scene;
        int seed;
        int bossHealth;  // the last boss's, at the start
    };
    for (const Case& c : {Case{"Level5", 3, 520}, Case{"Level23", 1, 2000}}) {
        SCOPED_TRACE(c.scene);
        // One sample seed each: a seeded run's fate moves with the game's own changes, and the win
        // rate over seeds is bench/difficulty-curve's table.
        const nlohmann::json summary = Fly({c.scene, c.seed, true, 600});
        ASSERT_TRUE(summary.is_object());
        EXPECT_EQ(summary["result"], "victory");
        EXPECT_LE(summary["time"].get<int>(), 420);
        ASSERT_TRUE(summary.contains("boss"));
        EXPECT_EQ(summary["boss"]["start"], c.bossHealth);
        EXPECT_EQ(summary["boss"]["end"], 0) << "killed";
        EXPECT_EQ(summary["coinsStored"].get<int>(),
                  summary["coinsRun"].get<int>() + summary["score"].get<int>() / 1000 * 5)
            << "a victory pays the whole run's coins and the score bonus";
    }
}

TEST_F(CampaignRunTest, EndlessOutlastsEveryLevelAndItsFailurePaysATenth) {
    if (kSlowBuild) GTEST_SKIP() << "a long run; covered by the normal pass";
    const nlohmann::json summary = Fly({"Endless", 2, true, 960});
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["result"], "failure");
    EXPECT_GT(summary["time"].get<int>(), 150) << "longer than any level lasts";
    EXPECT_LE(summary["time"].get<int>(), 900);
    EXPECT_EQ(summary["coinsStored"].get<int>(), summary["coinsRun"].get<int>() / 10);
}

}  // namespace
}  // namespace henstorm::test
