/*
 * Checks settings that carry their own key, default and range on top of a SettingsStore. Values
 * are put in through the setting or straight into the store, which shows that the range is applied
 * on reading as well as on writing.
 */
#include <gtest/gtest.h>

#include <climits>

#include "platform/store/IntSetting.h"
#include "platform/store/IntSettingFamily.h"
#include "platform/store/TextSetting.h"

namespace henstorm {
namespace {

// The default is 3 and the range runs from 0 to 9, both ends included.
constexpr IntSetting kLives{"lives", 3, 0, 9, "test"};
constexpr IntSettingFamily kBest{"best_", 0, 0, INT_MAX, "test"};

TEST(IntSettingTest, AnAbsentKeyReadsAsItsDefaultOrTheCallersAndAStoredValueIsKeptInRange) {
    SettingsStore store;
    EXPECT_EQ(kLives.Read(store), 3);
    EXPECT_EQ(kLives.Read(store, 5), 5);
    EXPECT_EQ(kLives.Read(store, 50), 9) << "a caller's default is kept in range too";

    struct Case {
        int stored, read;
    } cases[] = {{0, 0}, {7, 7}, {9, 9}, {10, 9}, {INT_MAX, 9}, {-1, 0}, {INT_MIN, 0}};
    for (const Case& c : cases) {
        // Writing to the store directly goes round the setting's range, so 10 is really stored and
        // becomes 9 only when read.
        store.SetInt("lives", c.stored);
        EXPECT_EQ(kLives.Read(store), c.read) << "stored " << c.stored;
    }

    store.SetString("lives", "three");
    EXPECT_EQ(kLives.Read(store), 3) << "a value of another type reads as the default";
}

TEST(IntSettingTest, AWriteIsKeptInRange) {
    SettingsStore store;
    // Write returns the value it stored, so 12 gives 9 both here and in the store.
    EXPECT_EQ(kLives.Write(store, 12), 9);
    EXPECT_EQ(store.GetInt("lives"), 9);
    EXPECT_EQ(kLives.Write(store, -4), 0);
    EXPECT_EQ(store.GetInt("lives"), 0);
}

TEST(IntSettingTest, AFamilyKeyIsThePrefixAndTheNumberWithoutLeadingZeros) {
    SettingsStore store;
    EXPECT_EQ(kBest.KeyOf(7), "best_7");
    EXPECT_EQ(kBest.KeyOf(23), "best_23");
    kBest.Write(store, 7, 1200);
    EXPECT_EQ(store.GetInt("best_7"), 1200);
    EXPECT_EQ(kBest.Read(store, 7), 1200);
    EXPECT_EQ(kBest.Read(store, 8), 0);
    // The family's lower bound of 0 applies to each numbered key, so a stored -5 reads as 0.
    store.SetInt("best_8", -5);
    EXPECT_EQ(kBest.Read(store, 8), 0);
}

TEST(IntSettingTest, ATextReadsAsItsDefaultUntilWritten) {
    constexpr TextSetting kName{"name", "nobody", "test"};
    SettingsStore store;
    EXPECT_EQ(kName.Read(store), "nobody");
    kName.Write(store, "Ada");
    EXPECT_EQ(kName.Read(store), "Ada");
    // The integer replaces the text under the same key, so the typed read falls back to the
    // default.
    store.SetInt("name", 4);
    EXPECT_EQ(kName.Read(store), "nobody");
}

}  // namespace
}  // namespace henstorm
