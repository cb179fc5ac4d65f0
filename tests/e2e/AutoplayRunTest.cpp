#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace henstorm {
namespace {

namespace fs = std::filesystem;

// The program is built beside the test binary.
fs::path ProgramPath() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path() / "henstorm";
}

class AutoplayRunTest : public testing::Test {
protected:
    void SetUp() override {
        program = ProgramPath();
        if (!fs::exists(program)) GTEST_SKIP() << "build the henstorm target first: " << program;
        folder = fs::path(testing::TempDir()) / ("henstorm-e2e-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the program headless with the autopilot and returns its exit code; the summary is in `summary`.
    int Run(const std::string& scene, int seed) {
        const fs::path out = folder / "summary.json";
        const std::string command = program.string() + " --headless --autoplay --scene " + scene + " --seed " +
                                    std::to_string(seed) + " --seconds 300 --data-dir " + (folder / "data").string() +
                                    " --summary " + out.string() + " > " + (folder / "log.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(out);
        if (in) summary = nlohmann::json::parse(in, nullptr, false);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    fs::path program;
    fs::path folder;
    nlohmann::json summary;
};

TEST_F(AutoplayRunTest, Level1IsFlownToAnEndWithAFullSummary) {
    ASSERT_EQ(Run("Level1", 1), 0);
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
        // The run's coins are paid into the stored total (a coin may still land in the last second).
        EXPECT_GE(summary["coinsStored"].get<int>(), summary["coinsRun"].get<int>() - 2);
        EXPECT_LE(summary["coinsStored"].get<int>(), summary["coinsRun"].get<int>());
    }
}

}  // namespace
}  // namespace henstorm
