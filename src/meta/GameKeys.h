#pragma once

#include <array>
#include <climits>
#include <string_view>

#include "platform/store/IntSetting.h"
#include "platform/store/IntSettingFamily.h"
#include "platform/store/TextSetting.h"

namespace henstorm {

/// Every key the game keeps in the settings store, declared once: name, type, default, range and
/// writers. Readers and writers go through these declarations, never through a key's text; the
/// framework's own keys are declared by the framework. docs/stored-progress.md holds the same table
/// with the readers. Ints are 32-bit; a value outside its range reads as the nearest end of it.
struct GameKeys {
    /// The adventure levels: scenes "Level1" to "Level23".
    static constexpr int kLevelCount = 23;

    static constexpr IntSetting Coins{
        "Coins", 0, 0, INT_MAX,
        "game manager (+ the run's coins on a victory, + a tenth on an endless failure); victory screen "
        "(+ score bonus); pre-level shop (the balance after purchases); lucky wheel (-100 a paid spin, "
        "+ prize); reward pop-ups of the daily reward and event; store bridge (+ a coin pack)"};
    static constexpr IntSetting LevelCompleted{"LevelCompleted", 0, 0, kLevelCount,
                                               "victory screen; never decreases"};
    static constexpr IntSettingFamily HighScore{"HighScore_", 0, 0, INT_MAX,
                                                "victory screen, only with a higher total"};
    static constexpr IntSetting BestScoreAll{
        "BestScoreAll", 0, 0, INT_MAX,
        "victory screen and the endless failure screen: the last final score, overwritten"};
    /// Read with the run's own score as the default.
    static constexpr IntSetting HighScoreEndless{
        "HighScoreEndless", 0, 0, INT_MAX,
        "end screens of the endless scene, only with a higher score: the endless mode's best"};
    static constexpr IntSetting Level{"Level", 0, 0, kLevelCount - 1,
                                      "level map: the index (from 0) of the level last chosen"};
    /// A `ShopItem`; values that name no item deliver nothing.
    static constexpr IntSetting BoughtItem{
        "BoughtItem", 0, INT_MIN, INT_MAX,
        "pre-level shop (0 when it opens, the item on a purchase); back to 0 by whoever delivers it"};
    static constexpr IntSetting Bought{"Bought", 0, INT_MIN, INT_MAX,
                                       "pre-level shop: 0 when it opens; nobody reads it"};
    /// On (1) when never set, so a first start straight into a level plays its music.
    static constexpr IntSetting Music{"Music", 1, 0, 1,
                                      "first-launch defaults (1); settings panel; also the music volume"};
    /// On (1) when never set, like `Music`.
    static constexpr IntSetting Sound{"Sound", 1, 0, 1,
                                      "first-launch defaults (1); settings panel; also the effects volume"};
    static constexpr IntSetting FirstOnApp{"FirstOnApp", 0, 0, 1, "first-launch defaults: 1 once written"};
    static constexpr IntSetting Money{"Money", 0, INT_MIN, INT_MAX,
                                      "first-launch defaults (0); nobody reads it"};
    static constexpr IntSetting ScenesIDLoad{"ScenesIDLoad", 0, 0, INT_MAX,
                                             "nobody; the loading scene opens this build index"};
    static constexpr IntSetting FreeAdsNumber{"FreeAdsNumber", 10, 0, INT_MAX,
                                              "DataManager, for the daily event's free-coin ads"};
    static constexpr IntSetting CheckForAds{"CheckForAds", 0, INT_MIN, INT_MAX, "DataManager"};
    static constexpr IntSetting IntAds{"IntAds", 0, INT_MIN, INT_MAX, "DataManager"};
    static constexpr IntSetting FIRSTTIME{"FIRSTTIME", 0, 0, 1, "daily reward: 1 once it has started"};
    static constexpr TextSetting DailyTimer{
        "_timer", "", "daily reward: the time of day its wait began, \"Standby\", or empty"};
    static constexpr IntSetting DailyDate{"_date", 0, INT_MIN, INT_MAX,
                                          "daily reward: the day number of `_timer`"};

    /// Every key above (the family by its prefix), for checks that the docs list them all.
    static constexpr std::array<std::string_view, 19> kAllKeys{
        Coins.key,      LevelCompleted.key, HighScore.prefix, BestScoreAll.key,  HighScoreEndless.key,
        Level.key,      BoughtItem.key,     Bought.key,       Music.key,         Sound.key,
        FirstOnApp.key, Money.key,          ScenesIDLoad.key, FreeAdsNumber.key, CheckForAds.key,
        IntAds.key,     FIRSTTIME.key,      DailyTimer.key,   DailyDate.key};
};

}  // namespace henstorm
