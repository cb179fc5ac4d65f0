/*
 * Covers the static helpers of VoskMobileUtils in groups: number and clock texts, stored times and
 * cool-downs, random draws, size fitting and file access. The time tests share a fixture whose
 * clock moves only through Pass(), so elapsed seconds are exact and nothing has to sleep. Stored
 * times go through the settings store handed to the test world. The file test works in its own
 * temporary folder and removes it at the end.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "framework/core/VoskMobileUtils.h"
#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

TEST(VoskFormatTest, BigNumbersAndClockTexts) {
    // Shortening starts above 1000, so 1000 itself is written out. 1001 / 1000 is 1.001, which two
    // decimals turn into 1.00, and the trailing zeros are dropped to give "1K".
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(1000), "1000");
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(1001), "1K");
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(1500000), "1.5M");
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(1234567890), "1.23B");
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(1000.0), "1000");
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(1000000.5), "1M");
    EXPECT_EQ(VoskMobileUtils::ConvertBigNumber(12.3456), "12.35");

    EXPECT_EQ(VoskMobileUtils::SecondToHour(59), "00:59");
    EXPECT_EQ(VoskMobileUtils::SecondToHour(3600), "01:00:00");
    EXPECT_EQ(VoskMobileUtils::SecondToHour(59, true), "00:00:59");
    // The fraction of a second is cut off, not rounded: 61.9 counts as 61 seconds, which is one
    // minute and one second.
    EXPECT_EQ(VoskMobileUtils::SecondToHour(61.9f), "01:01");

    EXPECT_EQ(VoskMobileUtils::FormatNumber(1234567), "1,234,567");
    EXPECT_EQ(VoskMobileUtils::FormatSeparate(-999.5), "-1,000");
    // The comma and the point are both dropped and the digits joined, so "1,234.5" reads as 12345.
    // Text without digits gives 0.
    EXPECT_EQ(VoskMobileUtils::ParseCoin("1,234.5"), 12345);
    EXPECT_EQ(VoskMobileUtils::ParseCoin("a lot"), 0);
    EXPECT_EQ(VoskMobileUtils::GetSymbolCurrency("$1.99"), "$");
    EXPECT_EQ(VoskMobileUtils::GetSymbolCurrency("199"), "");
    // Each channel is scaled to 255 and cut to a whole number: 0.5 gives 127.5, then 127, which is
    // 7F. Alpha is not written.
    EXPECT_EQ(VoskMobileUtils::Color("hi", {1, 0.5f, 0, 1}), "<color=#FF7F00>hi</color>");
}

class VoskTimesTest : public ::testing::Test {
protected:
    // The clock callback reads the member now at each call, so a later Pass() is seen at once.
    VoskTimesTest() {
        world.UseSettings(store);
        LocalClock::Set([this] { return now; });
    }
    void Pass(int seconds) { now += std::chrono::seconds(seconds); }

    // Declared before the world that uses it, so it is destroyed after that world.
    SettingsStore store;
    TestWorld world;
    LocalClock::TimePoint now = std::chrono::system_clock::from_time_t(1800000000);
};

TEST_F(VoskTimesTest, KeysNeverWrittenReadAsLongAgo) {
    EXPECT_EQ(VoskMobileUtils::TimeHasPass("never"), 31536000);
    EXPECT_TRUE(VoskMobileUtils::CheckTimeWithKey("never", 100));
    EXPECT_TRUE(VoskMobileUtils::CheckDayWithKey("never", 1));
    // The day distance treats a missing key differently from the checks above: it answers 0, as if
    // the key had been stamped today.
    EXPECT_EQ(VoskMobileUtils::DistanceDayWithKey("never"), 0);
    EXPECT_EQ(VoskMobileUtils::TimeWaiting("never", 60), 0);
}

TEST_F(VoskTimesTest, StampsAndCoolDownsFollowTheClock) {
    VoskMobileUtils::SetTimeWithKey("gift");
    Pass(90);
    EXPECT_EQ(VoskMobileUtils::TimeHasPass("gift"), 90);
    // 100 seconds of cool-down less the 90 that have passed leaves 10, so the check on the next
    // line still says no.
    EXPECT_EQ(VoskMobileUtils::TimeWaiting("gift", 100), 10);
    EXPECT_FALSE(VoskMobileUtils::CheckTimeWithKey("gift", 100));
    Pass(2 * 86400);
    EXPECT_TRUE(VoskMobileUtils::CheckTimeClaim("gift", 2));
    EXPECT_EQ(VoskMobileUtils::DistanceDayWithKey("gift"), 2);

    EXPECT_FALSE(VoskMobileUtils::IsActionAvailable("a", 60, false)) << "the first ask starts the cool-down";
    Pass(59);
    EXPECT_FALSE(VoskMobileUtils::IsActionAvailable("a", 60, false));
    // The 60th second completes the cool-down: at 59 the action is refused, at exactly 60 it is
    // available.
    Pass(1);
    EXPECT_TRUE(VoskMobileUtils::IsActionAvailable("a", 60, false));
    // With true as the last argument the first ask is granted at once, and no time is stored for
    // "b", as the delta of 0 below shows.
    EXPECT_TRUE(VoskMobileUtils::IsActionAvailable("b", 60, true));
    // Still 60 after the granted ask, so a successful ask does not restart the cool-down by
    // itself.
    EXPECT_NEAR(VoskMobileUtils::GetActionDeltaTime("a"), 60, 1e-6);
    EXPECT_EQ(VoskMobileUtils::GetActionDeltaTime("b"), 0) << "never stored";

    VoskMobileUtils::SetDouble("d", 0.1);
    EXPECT_EQ(VoskMobileUtils::GetDouble("d"), 0.1) << "round-trip text";
    store.SetString("d", "");
    EXPECT_EQ(VoskMobileUtils::GetDouble("d", 5), 0);
}

TEST_F(VoskTimesTest, AnUnreadableStoredDateCountsAsDue) {
    LogCapture log;
    store.SetString("day", "yesterday-ish");
    // The parse failure is caught and logged, and the caller gets the same answer as for a day
    // that has passed.
    EXPECT_TRUE(VoskMobileUtils::CheckDayWithKey("day", 1));
    EXPECT_TRUE(log.Has("Orrin VoskMobileUtils CheckDayWithKey ex:"));
}

TEST(VoskRandomTest, DrawsStayWithinTheCandidates) {
    TestWorld world(7);
    for (int i = 0; i < 50; ++i) {
        // The upper bound is exclusive, so with 2 ignored the candidates are 0, 1, 3 and 4.
        const int n = VoskMobileUtils::RandomIgnoreNumber(0, 5, {2});
        EXPECT_TRUE(n >= 0 && n < 5 && n != 2) << n;
    }
    std::vector<int> drawn = VoskMobileUtils::RandomListIgnoreNumber(0, 5, 5, {2});
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 3, 4})) << "more than there are: every candidate once";
    EXPECT_TRUE(VoskMobileUtils::RandomListIgnoreNumber(0, 5, 0, {}).empty());
    EXPECT_EQ(VoskMobileUtils::RandomIgnoreNumber(3, 3, {}), 3) << "an empty range answers min";

    std::vector<int> deck = {1, 2, 3, 4, 5, 6, 7, 8};
    VoskMobileUtils::Shuffle(deck);
    // Equal contents after sorting prove that the shuffle neither lost nor repeated a card. That
    // the order changed depends on the seed, so a different generator could need another one.
    std::vector<int> sorted = deck;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_NE(deck, sorted) << "seed 7 moves something";
}

TEST(VoskGeometryTest, FittingAndClamping) {
    // The factor is the smaller of the two ratios: 100 / 200 is 0.5 and 100 / 100 is 1, so 0.5
    // fits both sides.
    EXPECT_FLOAT_EQ(VoskMobileUtils::ScaleToFitSize(200, 100, 100, 100), 0.5f);
    EXPECT_FLOAT_EQ(VoskMobileUtils::ScaleToFitSize(200, 100, 0, 300), 3.0f) << "a bound of 0 is no limit";
    const Vector2 fits = VoskMobileUtils::ClampeSizeDelta({50, 50}, {100, 100});
    EXPECT_EQ(fits.x, 50);
    // Width is over its bound by a factor of 2, so both sides are halved and the shape is kept:
    // 200 x 50 becomes 100 x 25.
    const Vector2 wide = VoskMobileUtils::ClampeSizeDelta({200, 50}, {100, 100});
    EXPECT_FLOAT_EQ(wide.x, 100);
    EXPECT_FLOAT_EQ(wide.y, 25);
    const Vector2 both = VoskMobileUtils::ClampeSizeDelta({200, 300}, {100, 100});
    EXPECT_FLOAT_EQ(both.y, 100);
    // The angle is in radians and the turn is around the centre (0.5, 0.5), so half a turn carries
    // the right edge's middle to the left edge's.
    std::vector<Vector2> uv = {{1, 0.5f}};
    VoskMobileUtils::RotateUV(uv, 3.14159265f);
    EXPECT_NEAR(uv[0].x, 0, 1e-5);
    EXPECT_NEAR(uv[0].y, 0.5f, 1e-5);
}

TEST(VoskFilesTest, FilesStayInsideTheWritableFolder) {
    namespace fs = std::filesystem;
    const fs::path folder =
        fs::temp_directory_path() / ("henstorm-files-" + std::to_string(std::random_device{}()));
    VoskMobileUtils::SetWritableFolder(folder.string());
    // The folder does not exist yet: SaveFile creates the missing directories and returns the full
    // path it wrote.
    const std::string written = VoskMobileUtils::SaveFile(std::string_view("hello"), "Common/Data/a.txt");
    EXPECT_EQ(written, (folder / "Common/Data/a.txt").string());
    EXPECT_EQ(VoskMobileUtils::LoadContentFile("Common/Data/a.txt"), "hello");
    EXPECT_TRUE(VoskMobileUtils::IsFileExist("Common/Data/a.txt"));
    // The second path starts inside the folder and then climbs out of it, so looking at the first
    // part alone is not enough. The third is absolute, and joining an absolute path with
    // std::filesystem discards the folder in front. Each must be refused with an empty result.
    for (const char* outside : {"../escape.txt", "Common/../../escape.txt", "/tmp/escape.txt"})
        EXPECT_EQ(VoskMobileUtils::SaveFile(std::string_view("x"), outside), "") << outside;
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape.txt"));
    EXPECT_EQ(VoskMobileUtils::LoadContentFile(""), "");
    // This call takes a full path, unlike the file calls above. A missing directory gives no
    // value, which differs from an empty list.
    EXPECT_FALSE(VoskMobileUtils::GetAllFileInDirectory((folder / "none").string()));
    EXPECT_EQ(VoskMobileUtils::GetAllFileInDirectory((folder / "Common/Data").string())->size(), 1u);
    VoskMobileUtils::DeleteFile("Common/Data/a.txt");
    EXPECT_FALSE(VoskMobileUtils::IsFileExist("Common/Data/a.txt"));
    fs::remove_all(folder);
}

}  // namespace
}  // namespace henstorm::test
