/*
 * Tests the home screen's timed gift and the pop-up that pays it: claiming, the countdown, the
 * unlock and the rebuilding of that state from the settings. The clock shows `start` plus the
 * running time of the current world. Since the store outlives the worlds, dropping a world, moving
 * `start` and calling Make again plays a later run of the program.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "framework/core/utils/LocalClock.h"
#include "meta/DailyReward.h"
#include "meta/GameKeys.h"
#include "meta/RewardTally.h"
#include "meta/RewardUIController.h"
#include "meta/TimeOfDay.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

using namespace std::chrono;

// Takes the year and month as people write them and converts them to the offsets of std::tm. The
// -1 leaves daylight saving time for mktime to decide.
system_clock::time_point Local(int year, int month, int day, int hour, int minute, int second = 0) {
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    t.tm_isdst = -1;
    return system_clock::from_time_t(std::mktime(&t));
}

// The home screen's gift with a 2-minute wait and its pop-up, on a local clock that runs with the
// world's frames from `start`.
class DailyRewardTest : public ::testing::Test {
protected:
    DailyRewardTest() { LocalClock::Set([this] { return Now(); }); }

    // The running time is that of the current world, so after each Make the clock sets out from
    // `start` again.
    system_clock::time_point Now() {
        const double run = test ? test->world().clock().realtimeSinceStartup : 0;
        return start + duration_cast<system_clock::duration>(duration<double>(run));
    }

    // The whole tree is inactive while it is wired up, so the gift starts with its fields set. The
    // pop-up is created inactive in its own right and stays hidden when the root is switched on.
    DailyReward& Make(int hours = 0, int minutes = 2) {
        test = TestWorld::WithModules();
        test->UseSettings(store);
        World& world = test->world();
        GameObject& root = world.CreateObject("Home", nullptr, false);
        GameObject& button = world.CreateObject("DailyRewardButton", &root);
        label = &world.CreateObject("Label", &button).AddComponent<Text>();
        auto& clickable = button.AddComponent<Button>();
        bar = &world.CreateObject("Bar", &button).AddComponent<Image>();
        GameObject& popUpObject = world.CreateObject("RewardUI", &root, false);
        popUp = &popUpObject.AddComponent<RewardUIController>();
        popUp->rewardText = &world.CreateObject("Amount", &popUpObject).AddComponent<Text>();
        auto& gift = root.AddComponent<DailyReward>();
        gift.timeLabel = label;
        gift.timerButton = &clickable;
        gift._progress = bar;
        gift.hours = hours;
        gift.minutes = minutes;
        gift.rewardUI = popUpObject;
        gift.dailyRewardBtn = button;
        root.SetActive(true);
        test->Step();
        button_ = &clickable;
        return gift;
    }
    std::unique_ptr<TestWorld> test;
    system_clock::time_point start = Local(2026, 12, 24, 15, 0);
    SettingsStore store;
    Text* label = nullptr;
    Image* bar = nullptr;
    Button* button_ = nullptr;
    RewardUIController* popUp = nullptr;
};

// The amount varies between 20 and 50 in steps of 5, so the test measures it once and compares
// against that. Five seconds are enough for the pop-up to finish paying.
TEST_F(DailyRewardTest, AClaimPaysOnceLocksWithACountdownAndDrainingBarAndUnlocksAfterItsWait) {
    store.SetInt("Coins", 150);
    DailyReward& gift = Make();
    EXPECT_EQ(label->text, "CLAIM");
    EXPECT_TRUE(button_->interactable);

    gift.rewardClicked();
    test->StepSeconds(5);
    EXPECT_FALSE(popUp->isRewarding);
    const int paid = store.GetInt("Coins") - 150;
    EXPECT_GE(paid, 20);
    EXPECT_LE(paid, 50);
    EXPECT_EQ(paid % 5, 0);
    EXPECT_EQ(RewardTally::Paid(RewardSource::DailyReward), paid);
    EXPECT_FALSE(button_->interactable);
    gift.rewardClicked();
    test->Step();
    EXPECT_EQ(store.GetInt("Coins") - 150, paid) << "no second claim while locked";

    test->StepSeconds(55);  // half of the 2-minute wait since the claim
    // 5 seconds, one frame and 55 seconds have passed of 120, so slightly less than 60 remain. The
    // label drops the fraction and shows 59, while the bar stands at about half. The 61 seconds
    // that follow carry it past the end of the wait.
    EXPECT_EQ(label->text, "00:00:59");
    EXPECT_NEAR(bar->fillAmount(), 0.5f, 0.01f);
    EXPECT_NEAR(gift.SecondsUntilUnlock(), 60, 0.5);

    test->StepSeconds(61);
    EXPECT_EQ(label->text, "CLAIM");
    EXPECT_TRUE(button_->interactable);
}

TEST_F(DailyRewardTest, TheStateIsRebuiltFromTheStoredStartOnEveryStart) {
    struct Case {
        const char* name;
        std::string timer;
        int dayOffset;       // of the stored day number from today
        bool claimable;
        double remaining;    // seconds, when locked
    };
    // The day number is year, month and day written in one row. Adding -1 or 1 gives a real date
    // only because the 24th is not at either end of its month.
    const int today = 20261224;
    // The clock says 15:00:00 and the wait is 120 seconds. A start at 14:59:30 leaves 90 seconds,
    // and one at 14:57:00 is over. A start that lies ahead of the clock or cannot be read costs
    // one full wait of 120, so a bad value can never lock the gift for longer than that.
    const Case cases[] = {
        {"never claimed", "", 0, true, 0},
        {"in the middle of the wait", "14:59:30.0000000", 0, false, 90},
        {"the wait is over", "14:57:00.0000000", 0, true, 0},
        {"claimed yesterday", "23:30:00.0000000", -1, true, 0},
        {"a claim later today (clock set back)", "16:00:00.0000000", 0, false, 120},
        {"a claim tomorrow (edited save)", "10:00:00.0000000", 1, false, 120},
        {"an unreadable start", "half past three", 0, false, 120},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameKeys::DailyTimer.Write(store, c.timer);
        GameKeys::DailyDate.Write(store, today + c.dayOffset);
        DailyReward& gift = Make();
        test->Step(2);
        EXPECT_EQ(label->text == "CLAIM", c.claimable) << label->text;
        if (!c.claimable) {
            EXPECT_NEAR(gift.SecondsUntilUnlock(), c.remaining, 0.5);
            EXPECT_EQ(GameKeys::DailyDate.Read(store), today) << "never later than today";
        }
    }
}

// Only 40 seconds of the one-hour wait have passed at 00:00:10, yet the gift is open: a stored day
// before today ends the wait, whatever the time of day.
TEST_F(DailyRewardTest, AWaitStartedBeforeMidnightIsOverOnTheNextDay) {
    start = Local(2026, 12, 24, 23, 59, 30);
    DailyReward& gift = Make(1, 0);
    gift.rewardClicked();
    test->StepSeconds(5);
    EXPECT_NE(label->text, "CLAIM");
    test = nullptr;  // the program ends
    start = Local(2026, 12, 25, 0, 0, 10);
    Make(1, 0);
    test->Step(2);
    EXPECT_EQ(label->text, "CLAIM");
}

TEST_F(DailyRewardTest, ThePopUpCountsOneNumberAFrameAndPaysOnce) {
    Make();
    popUp->gameObject().SetActive(true);
    popUp->Reward(35);
    popUp->Reward(35);  // ignored: one is playing
    // This stops within the pop-up's opening, before the first number appears; stepping too far
    // would lose the "1" that the test expects at the front.
    test->StepSeconds(2.2);
    std::vector<std::string> shown;
    // Texts are collected only when they change, so 35 entries from 1 to 35 mean that no number
    // was skipped. The limit of 60 frames ends the loop if the count stalls.
    for (int frame = 0; frame < 60 && shown.size() < 35; ++frame) {
        test->Step();
        const std::string& now = popUp->rewardText->text;
        if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
    }
    ASSERT_EQ(shown.size(), 35u);
    EXPECT_EQ(shown.front(), "1");
    EXPECT_EQ(shown.back(), "35");
    test->StepSeconds(3);
    // The total is 35 and not 70, which confirms that the second Reward call paid nothing.
    EXPECT_EQ(store.GetInt("Coins"), 35);
    EXPECT_FALSE(popUp->gameObject().activeSelf()) << "it closes by itself";
}

}  // namespace
}  // namespace henstorm::test
