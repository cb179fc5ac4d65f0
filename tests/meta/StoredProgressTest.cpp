/*
 * Checks that saved progress keeps its rules whatever the settings store already holds, damaged
 * values included. StoredProgress works directly on a SettingsStore that the test owns, so a test
 * can plant a raw key, call one operation, then compare the returned result with what ended up
 * under that key. This pins the key names as well as the arithmetic. The later tests cover running
 * with no store, the defaults reaching the disk, and the docs' table of keys.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "meta/GameKeys.h"
#include "meta/StoredProgress.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {
namespace {

TEST(StoredProgressTest, CoinsNeverGoBelowZeroNorWrap) {
    struct Case {
        const char* name;
        int stored;  // what the file holds ("Coins" absent when INT_MIN)
        int amount;
        int balance;
    } cases[] = {
        {"fresh store, first payout", INT_MIN, 25, 25},
        {"payout", 100, 40, 140},
        {"charge", 100, -30, 70},
        {"charge larger than the balance", 10, -30, 0},
        {"payout at the top", INT_MAX - 1, 5, INT_MAX},
        {"damaged negative balance", -50, 10, 10},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        if (c.stored != INT_MIN) store.SetInt("Coins", c.stored);
        StoredProgress progress(&store);
        // The sum has to be limited before it is stored: INT_MAX - 1 plus 5 does not fit an int,
        // so the balance stops at INT_MAX. A damaged -50 counts as 0 first, so a payout of 10
        // gives 10 and not -40.
        EXPECT_EQ(progress.AddCoins(c.amount), c.balance) << c.name;
        EXPECT_EQ(store.GetInt("Coins"), c.balance) << c.name;
    }
}

TEST(StoredProgressTest, SpendingNeedsTheWholePrice) {
    SettingsStore store;
    StoredProgress progress(&store);
    progress.AddCoins(8000);
    // A refusal must leave the balance whole; one coin short of the price takes nothing, which the
    // check for 8000 below confirms.
    EXPECT_FALSE(progress.SpendCoins(8001));
    EXPECT_FALSE(progress.SpendCoins(-5)) << "a negative price would be a payout";
    EXPECT_EQ(progress.Coins(), 8000);
    EXPECT_TRUE(progress.SpendCoins(8000));
    EXPECT_EQ(progress.Coins(), 0);
    EXPECT_FALSE(progress.SpendCoins(1));
}

TEST(StoredProgressTest, LevelCompletedNeverDecreases) {
    struct Case {
        int stored, won, after;
    } cases[] = {{0, 1, 1}, {5, 3, 5}, {5, 5, 5}, {5, 6, 6}, {40, 2, 23}, {-3, 0, 0}};
    // The table covers a lower, an equal and a higher win, then values out of range: a stored 40
    // reads back as 23 and a stored -3 as 0.
    for (const Case& c : cases) {
        SettingsStore store;
        store.SetInt("LevelCompleted", c.stored);
        StoredProgress progress(&store);
        progress.CompleteLevel(c.won);
        EXPECT_EQ(progress.LevelCompleted(), c.after) << "stored " << c.stored << ", won " << c.won;
        // The minimum is there for the out-of-range case. With 40 stored, the store may hold the
        // level count instead, but a valid value such as 5 must not drop when level 3 is won
        // again.
        EXPECT_GE(store.GetInt("LevelCompleted"), std::min(c.stored, GameKeys::kLevelCount))
            << "the stored value is not lowered";
    }
}

TEST(StoredProgressTest, ALevelsBestScoreIsOnlyReplacedByAHigherTotal) {
    SettingsStore store;
    StoredProgress progress(&store);
    EXPECT_TRUE(progress.OfferHighScore(7, 1200));
    EXPECT_FALSE(progress.OfferHighScore(7, 900));
    // An equal total is not a new record, so the offer has to beat the stored score to return
    // true.
    EXPECT_FALSE(progress.OfferHighScore(7, 1200));
    EXPECT_EQ(store.GetInt("HighScore_7"), 1200);
    EXPECT_TRUE(progress.OfferHighScore(7, 1500));
    EXPECT_EQ(progress.HighScore(7), 1500);
    EXPECT_EQ(progress.HighScore(8), 0);
    // Asking for a score that was never set must not create its key.
    EXPECT_FALSE(store.HasKey("HighScore_8"));
}

TEST(StoredProgressTest, TheDeliveryTakesOnlyTheItemThatWasBought) {
    struct Case {
        int stored;
        ShopItem asked;
        bool taken;
        int after;
    } cases[] = {
        {3, ShopItem::Shield, true, 0},     {1, ShopItem::GunPickup, true, 0},
        {2, ShopItem::GunPickup, false, 2}, {0, ShopItem::Shield, false, 0},
        {9, ShopItem::Shield, false, 9},
    };
    for (const Case& c : cases) {
        SettingsStore store;
        store.SetInt("BoughtItem", c.stored);
        // The stored number must match the asked item. A match hands it over once and leaves 0; 2
        // asked as GunPickup and the unknown 9 stay untouched for whoever they belong to.
        EXPECT_EQ(StoredProgress(&store).TakeBoughtItem(c.asked), c.taken) << "stored " << c.stored;
        EXPECT_EQ(store.GetInt("BoughtItem"), c.after) << "stored " << c.stored;
    }
}

TEST(StoredProgressTest, WithoutAStoreReadsGiveTheDefaultsAndWritesDoNothing) {
    StoredProgress none(nullptr);
    EXPECT_EQ(none.Coins(), 0);
    EXPECT_EQ(none.AddCoins(50), 0);
    // Even a price of 0 is refused without a store, so true means that a real balance was charged.
    EXPECT_FALSE(none.SpendCoins(0));
    none.CompleteLevel(4);
    EXPECT_EQ(none.LevelCompleted(), 0);
    EXPECT_FALSE(none.OfferHighScore(1, 10));
    EXPECT_FALSE(none.TakeBoughtItem(ShopItem::Shield));
    EXPECT_FALSE(none.WriteFirstLaunchDefaults());
    EXPECT_FALSE(none.Save());
}

TEST(StoredProgressTest, TheFirstLaunchDefaultsAreWrittenOnceAndSaved) {
    std::string pattern = (std::filesystem::temp_directory_path() / "henstorm-progress-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why it gets the string's own buffer and why
    // pattern names the real directory afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string path = pattern + "/settings.db";
    {
        SettingsStore store;
        ASSERT_TRUE(store.Open(path));
        StoredProgress progress(&store);
        EXPECT_TRUE(progress.WriteFirstLaunchDefaults());
        SettingsStore other;  // what a killed process would leave: the saved state only
        ASSERT_TRUE(other.Open(path));
        EXPECT_EQ(other.GetInt("FirstOnApp"), 1);
        // The fallback of -1 tells a written 0 or 1 from a key that is absent.
        EXPECT_EQ(other.GetInt("Music", -1), 1);
        EXPECT_EQ(other.GetInt("Sound", -1), 1);
        EXPECT_EQ(other.GetInt("Money", -1), 0);

        // A choice the player made after the first launch has to survive a second call, which
        // therefore returns false and writes nothing here.
        store.SetInt("Music", 0);
        EXPECT_FALSE(progress.WriteFirstLaunchDefaults());
        EXPECT_EQ(store.GetInt("Music"), 0);
    }
    std::filesystem::remove_all(pattern);
}

// The docs' table of stored keys lists every key the game declares.
TEST(StoredProgressTest, TheDocsListEveryDeclaredKey) {
    std::ifstream in(std::string(HENSTORM_SOURCE_DIR) + "/docs/stored-progress.md");
    ASSERT_TRUE(in) << "docs/stored-progress.md is missing";
    const std::string doc{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The searched text is the start of a table cell, so a key mentioned only in running text does
    // not count.
    for (std::string_view key : GameKeys::kAllKeys)
        EXPECT_NE(doc.find("| \"" + std::string(key)), std::string::npos) << key << " is not in the table";
}

}  // namespace
}  // namespace henstorm
