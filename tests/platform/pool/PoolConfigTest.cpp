/*
 * Checks how the pool's JSON settings turn into entries of template name and pre-warm count.
 * Parsing is all or nothing: a fault anywhere gives an empty list and one error line naming the
 * file. The fixture collects error lines so that each test can count them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/pool/PoolConfig.h"

namespace henstorm {
namespace {

class PoolConfigTest : public ::testing::Test {
protected:
    PoolConfigTest() {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) errors.emplace_back(line);
        });
    }
    // The sink captures the fixture, so it is removed before errors is destroyed.
    ~PoolConfigTest() override { Log::SetSink({}); }
    std::vector<std::string> errors;
};

TEST_F(PoolConfigTest, ReadsTemplatesAndPrewarmCounts) {
    auto entries = PoolConfig::Parse(
        R"({"reuse": [{"template": "BulletPlayer", "prewarm": 40}, {"template": "Coin"}]})", "pool.json");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].templateName, "BulletPlayer");
    EXPECT_EQ(entries[0].prewarm, 40);
    EXPECT_EQ(entries[1].templateName, "Coin");
    // A left-out count means 0: the template is reused, but nothing is built ahead.
    EXPECT_EQ(entries[1].prewarm, 0);
    EXPECT_TRUE(errors.empty());
}

// The last case shows that a valid entry is dropped along with a bad neighbour, and the misspelt
// "prewram" that unknown fields are refused, not skipped.
TEST_F(PoolConfigTest, BadTextsGiveAnEmptyListAndOneError) {
    const char* cases[] = {
        "{\"reuse\": [",
        "[]",
        "{\"reuse\": {}}",
        "{\"reuse\": [\"Coin\"]}",
        "{\"reuse\": [{\"template\": 3}]}",
        "{\"reuse\": [{\"template\": \"\"}]}",
        "{\"reuse\": [{\"prewarm\": 2}]}",
        "{\"reuse\": [{\"template\": \"Coin\", \"prewarm\": -1}]}",
        "{\"reuse\": [{\"template\": \"Coin\", \"prewarm\": 2.5}]}",
        "{\"reuse\": [{\"template\": \"Coin\", \"prewarm\": \"4\"}]}",
        "{\"reuse\": [{\"template\": \"Coin\", \"prewram\": 4}]}",
        "{\"reuse\": [{\"template\": \"Coin\"}, 7]}",
    };
    for (const char* text : cases) {
        // Cleared for each text, so the count of one belongs to that text alone.
        errors.clear();
        EXPECT_TRUE(PoolConfig::Parse(text, "pool.json").empty()) << text;
        ASSERT_EQ(errors.size(), 1u) << text;
        EXPECT_NE(errors[0].find("pool.json"), std::string::npos) << "the line names the file: " << errors[0];
    }
}

// Too large a count is lowered to the limit, while a negative one is an error. The number here
// does not fit 32 bits, so it has to be clamped before any narrowing.
TEST_F(PoolConfigTest, HugePrewarmIsClampedAndMissingFileIsEmpty) {
    auto entries =
        PoolConfig::Parse(R"({"reuse": [{"template": "Coin", "prewarm": 99999999999999}]})", "pool.json");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].prewarm, PoolConfig::kMaxPrewarm);

    EXPECT_TRUE(PoolConfig::Load(std::filesystem::path(::testing::TempDir()) / "no-such-pool.json").empty());
    // Nothing clears errors between the two calls, so this is the total for both.
    EXPECT_EQ(errors.size(), 1u);
}

}  // namespace
}  // namespace henstorm
