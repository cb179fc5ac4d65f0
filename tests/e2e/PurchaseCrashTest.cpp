#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"
#include "support/TempFolder.h"

namespace henstorm::test {
namespace {

constexpr const char* kPack = "starraid12000coins";
constexpr int kPackCoins = 12000;
constexpr int kKilled = 128 + 9;

// The built program buying a coin pack from the sandbox store, killed on the way and started again on
// the same data folder, as a phone kills a game in the background.
class PurchaseCrashTest : public ::testing::Test {
protected:
    /// One headless run of two seconds (within the splash) on the test's data folder; its exit code.
    int Run(const std::vector<std::string>& extra, const std::vector<std::string>& environment = {}) {
        std::vector<std::string> args{HENSTORM_BINARY, "--headless", "--seconds", "2",         "--data-dir",
                                      folder.File("data"), "--summary", folder.File("s.json")};
        args.insert(args.end(), extra.begin(), extra.end());
        std::remove(folder.File("s.json").c_str());
        return RunProgram(args, &errors, 60, environment);
    }
    nlohmann::json Summary() const {
        std::ifstream in(folder.File("s.json"));
        return nlohmann::json::parse(in, nullptr, false);
    }
    /// A run to the end, and what it reports: the stored coins, the credited tokens, pending purchases.
    void ExpectRun(int coins, std::size_t credited, int pending, const std::vector<std::string>& extra = {}) {
        ASSERT_EQ(Run(extra), 0) << errors;
        const nlohmann::json summary = Summary();
        ASSERT_TRUE(summary.is_object());
        EXPECT_EQ(summary["coinsStored"], coins);
        EXPECT_EQ(summary["purchases"]["credited"].size(), credited) << summary["purchases"].dump();
        EXPECT_EQ(summary["purchases"]["pending"], pending);
    }

    TempFolder folder{"henstorm-purchase"};
    std::string errors;
};

TEST_F(PurchaseCrashTest, APurchaseKilledAtEitherFaultPointIsCreditedExactlyOnce) {
    for (const char* point : {"purchase.after-store-success", "purchase.after-credit"}) {
        SCOPED_TRACE(point);
        std::filesystem::remove_all(folder.File("data"));
        ASSERT_EQ(Run({"--buy", kPack}, {std::string("HENSTORM_FAULT=") + point}), kKilled) << errors;
        ExpectRun(kPackCoins, 1, 0);
        ExpectRun(kPackCoins, 1, 0);
    }
}

TEST_F(PurchaseCrashTest, APaymentLeftPendingIsCreditedOnceWhenApprovedAtTheNextStart) {
    nlohmann::json sandbox;
    std::ifstream(HENSTORM_SOURCE_DIR "/assets/sandbox.json") >> sandbox;
    sandbox["purchases"]["outcome"] = "pending";
    std::ofstream(folder.File("pending.json")) << sandbox.dump();
    ExpectRun(0, 0, 1, {"--buy", kPack, "--sandbox", folder.File("pending.json")});
    ExpectRun(kPackCoins, 1, 0);
    ExpectRun(kPackCoins, 1, 0);
}

}  // namespace
}  // namespace henstorm::test
