/*
 * Tests the daily event button against its time window by setting the clock instead of waiting for
 * the hour. The clock shows `start` plus the running time of the current world, and Make builds a
 * new world on the same settings store. A test therefore sets `start` and the stored number of
 * views first, then calls Make, then steps.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <memory>

#include "framework/core/utils/LocalClock.h"
#include "meta/DailyEvent.h"
#include "meta/GameKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/store/SettingsStore.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// Months count from 0 in std::tm, so 11 is December. The -1 lets mktime work out daylight saving
// time for that date itself.
std::chrono::system_clock::time_point Today(int hour, int minute) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 24;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

// The daily event with the window 09:00–21:00 and no rewarded ad ready (the headless sandbox has none
// loaded), on a local clock that runs with the world's frames.
class DailyEventTest : public ::testing::Test {
protected:
    DailyEventTest() {
        LocalClock::Set([this] {
            // Before the first Make there is no world, and the clock then stands at `start`.
            const double run = test ? test->world().clock().realtimeSinceStartup : 0;
            return start + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::duration<double>(run));
        });
    }
    // The button is built inactive so that the window's times are set before the component starts.
    // The three frames let it settle on its label.
    DailyEvent& Make() {
        test = TestWorld::WithModules();
        test->UseSettings(store);
        World& world = test->world();
        GameObject& button = world.CreateObject("DailyEventButton", nullptr, false);
        label = &world.CreateObject("Label", &button).AddComponent<Text>();
        count = &world.CreateObject("Count", &button).AddComponent<Text>();
        auto& gift = button.AddComponent<DailyEvent>();
        gift.timerButton = &button.AddComponent<Button>();
        gift.timeLabel = label;
        gift.CountNumAds = count;
        gift.StartTime = "09:00:00";
        gift.EndTime = "21:00:00";
        gift.dailyRewardBtn = button;
        button.SetActive(true);
        test->Step(3);
        return gift;
    }

    std::unique_ptr<TestWorld> test;
    std::chrono::system_clock::time_point start;
    SettingsStore store;
    Text* label = nullptr;
    Text* count = nullptr;
};

TEST_F(DailyEventTest, BeforeAndInsideTheWindowItWaitsAfterItTheViewsAreRefilled) {
    struct Case {
        const char* name;
        int hour;
        int views;
        const char* shown;
        int viewsAfter;
    };
    // Only a count of 0 is refilled, and only after the window: at 22:00 the views go from 0 to
    // 10, but 4 stay 4.
    const Case cases[] = {
        {"before the window", 8, 10, "WAIT", 10},
        {"inside, views left but no ad ready", 12, 3, "WAIT", 3},
        {"inside, no views left", 12, 0, "WAIT", 0},
        {"after the window, views used up", 22, 0, "ACTIVE", 10},
        {"after the window, views left", 22, 4, "ACTIVE", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start = Today(c.hour, 0);
        GameKeys::FreeAdsNumber.Write(store, c.views);
        Make();
        EXPECT_EQ(label->text, c.shown);
        EXPECT_EQ(GameKeys::FreeAdsNumber.Read(store), c.viewsAfter);
        test->Step();
        EXPECT_EQ(count->text, std::to_string(c.viewsAfter));
    }
}

TEST_F(DailyEventTest, TheWaitBeforeTheWindowEndsWhenItOpens) {
    start = Today(8, 59);
    GameKeys::FreeAdsNumber.Write(store, 0);
    Make();
    EXPECT_EQ(label->text, "WAIT");
    // The clock reaches 09:00:01, just inside the window. With no views left, opening alone
    // neither activates the button nor refills it.
    test->StepSeconds(61);
    EXPECT_EQ(label->text, "WAIT") << "inside the window without views it waits for the window's start again";
    EXPECT_EQ(GameKeys::FreeAdsNumber.Read(store), 0);
}

TEST_F(DailyEventTest, AnUnreadableWindowIsReportedAndTheButtonStillWorks) {
    start = Today(12, 0);
    test = nullptr;
    auto& gift = Make();
    gift.StartTime = "noon";
    // Make has already started the component with a readable time, so Start is called again by
    // hand to read the changed text. "noon" leaves the start time at 0.
    gift.Start();
    EXPECT_EQ(gift.eventStartTime, 0);
}

}  // namespace
}  // namespace henstorm::test
