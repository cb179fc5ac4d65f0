/*
 * Applies the progress rules on top of raw settings keys. Each call first deals with a missing
 * store, then compares with the stored value and writes only what the rule allows. Charges and
 * payouts share `AddCoins`, so both go through the same saturating addition.
 */
#include "meta/StoredProgress.h"

#include "meta/GameKeys.h"
#include "platform/base/SaturatingAdd.h"
#include "platform/store/SettingsStore.h"

namespace henstorm {

StoredProgress StoredProgress::Current() { return StoredProgress(SettingsStore::Current()); }

int StoredProgress::Coins() const {
    return store_ ? GameKeys::Coins.Read(*store_) : GameKeys::Coins.defaultValue;
}

int StoredProgress::AddCoins(int amount) {
    if (!store_) return GameKeys::Coins.defaultValue;
    return GameKeys::Coins.Write(*store_, SaturatingAdd(Coins(), amount));
}

bool StoredProgress::SpendCoins(int price) {
    // A negative price is refused because negating it below would add coins.
    if (!store_ || price < 0 || Coins() < price) return false;
    AddCoins(-price);
    return true;
}

int StoredProgress::LevelCompleted() const {
    return store_ ? GameKeys::LevelCompleted.Read(*store_) : GameKeys::LevelCompleted.defaultValue;
}

void StoredProgress::CompleteLevel(int level) {
    if (store_ && level > LevelCompleted()) GameKeys::LevelCompleted.Write(*store_, level);
}

int StoredProgress::HighScore(int level) const {
    return store_ ? GameKeys::HighScore.Read(*store_, level) : GameKeys::HighScore.defaultValue;
}

bool StoredProgress::OfferHighScore(int level, int total) {
    if (!store_ || total <= HighScore(level)) return false;
    GameKeys::HighScore.Write(*store_, level, total);
    return true;
}

int StoredProgress::EndlessHighScore(int fallback) const {
    return store_ ? GameKeys::HighScoreEndless.Read(*store_, fallback) : fallback;
}

int StoredProgress::OfferEndlessScore(int score) {
    if (!store_) return score;
    // The score is its own fallback: with no record, a score of 700 becomes the best, and a later
    // 500 leaves 700 in place.
    const int best = std::max(EndlessHighScore(score), score);
    return GameKeys::HighScoreEndless.Write(*store_, best);
}

bool StoredProgress::TakeBoughtItem(ShopItem item) {
    // A different stored item stays untouched, so the code that delivers that one can still take
    // it.
    if (!store_ || GameKeys::BoughtItem.Read(*store_) != static_cast<int>(item)) return false;
    GameKeys::BoughtItem.Write(*store_, static_cast<int>(ShopItem::None));
    return true;
}

bool StoredProgress::WriteFirstLaunchDefaults() {
    // The flag written below makes later calls stop here, which keeps the player's own switch
    // settings from being overwritten.
    if (!store_ || GameKeys::FirstOnApp.Read(*store_) != 0) return false;
    GameKeys::Music.Write(*store_, 1);
    GameKeys::Sound.Write(*store_, 1);
    GameKeys::FirstOnApp.Write(*store_, 1);
    GameKeys::Money.Write(*store_, 0);
    store_->Save();
    return true;
}

bool StoredProgress::Save() { return store_ && store_->Save(); }

}  // namespace henstorm
