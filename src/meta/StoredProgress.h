#pragma once

#include "meta/ShopItem.h"

namespace henstorm {

class SettingsStore;

/// The rules the game's stored progress keeps, over the keys of `GameKeys`: it never goes backwards
/// ("LevelCompleted" never decreases, a level's best score is only replaced by a higher one) and the coin
/// balance stays within 0 to INT_MAX (a payout never wraps, a charge never goes below 0). Screens and
/// payouts call these instead of writing the keys themselves. Without a store, reads give the declared
/// defaults and writes do nothing. Writes are not saved here: the caller saves where its rules say.
/// A light handle over a store it does not own; main thread.
class StoredProgress {
public:
    explicit StoredProgress(SettingsStore* store) : store_(store) {}
    /// The progress in the current world's store.
    static StoredProgress Current();

    int Coins() const;
    /// Adds `amount` coins (a negative amount takes them), keeping the balance within 0 to INT_MAX.
    /// Returns the new balance.
    int AddCoins(int amount);
    /// Takes `price` coins when the balance holds them and returns true; false, with nothing written,
    /// when it does not or `price` is negative.
    bool SpendCoins(int price);

    /// The highest level won so far (0 for none), within 0 to `GameKeys::kLevelCount`.
    int LevelCompleted() const;
    /// Notes `level` as won: "LevelCompleted" becomes the higher of the stored value and `level`.
    void CompleteLevel(int level);

    /// The best total of level `level` (0 when it has none).
    int HighScore(int level) const;
    /// Offers a total for level `level`; it replaces the stored best only when higher. True when it did.
    bool OfferHighScore(int level, int total);
    /// The stored endless record ("HighScoreEndless"), or `fallback` when there is none.
    int EndlessHighScore(int fallback) const;

    /// The endless scene's best score: "HighScoreEndless" becomes the higher of what it holds and
    /// `score` (a first run's score when it holds nothing). Returns the best.
    int OfferEndlessScore(int score);

    /// True when `item` was bought for this level, and then "BoughtItem" goes back to none: whoever
    /// delivers the item takes it.
    bool TakeBoughtItem(ShopItem item);

    /// On the first launch ("FirstOnApp" 0): music and sound on, "FirstOnApp" 1, "Money" 0, saved.
    /// True when it wrote them.
    bool WriteFirstLaunchDefaults();

    /// Makes every write so far durable; false without a store or when the commit fails.
    bool Save();

private:
    SettingsStore* store_;
};

}  // namespace henstorm
