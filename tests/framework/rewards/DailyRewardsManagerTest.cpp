/*
 * Runs DailyRewardsManager against a fixed device clock and a local HTTP server and checks where
 * its `now` comes from: the device alone, or the service's answer. The fixture's constructor
 * installs the clock and subscribes before a test calls Make, because activating the manager can
 * report at once, without a single step. Reports gather in `heard`, whose size the tests wait on
 * before they look at the manager. The last two tests need no server: one checks the date parser
 * by itself, the other the DailyRewardsCore template through a class declared here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/ServiceAddresses.h"
#include "framework/core/utils/LocalClock.h"
#include "framework/rewards/DailyRewardsCore.h"
#include "framework/rewards/DailyRewardsManager.h"
#include "framework/rewards/DateTimeFormat.h"
#include "support/LocalServer.h"

namespace henstorm::test {
namespace {

using namespace std::chrono;
using TimePoint = system_clock::time_point;

// 2024-03-01 15:15:42 UTC, which the service's Eastern zone calls 10:15.
const TimePoint kDevice = sys_days(year(2024) / March / 1) + hours(15) + minutes(15) + seconds(42);
constexpr const char* kPath = "/api/json/est/now";

// Only the date and time vary, so an answer that is refused with status 200 is refused for that
// field alone. The text goes in unescaped and must not contain quotes.
std::string Answer(const std::string& dateTime) {
    return R"({"currentDateTime": ")" + dateTime +
           R"(", "utcOffset": "-05:00:00", "dayOfTheWeek": "Friday", "timeZoneName": "Eastern Standard Time",
              "currentFileTime": 133537221000000000, "ordinalDate": "2024-61", "serviceResponse": null})";
}

class DailyRewardsManagerTest : public FrameworkFixture {
protected:
    DailyRewardsManagerTest() {
        // The lambda reads `device` on each call, so the clock stands still during a test unless
        // the field is changed.
        LocalClock::Set([this] { return device; });
        reports = DailyRewardsManager::onInitialize.Subscribe(
            [this](bool error, const std::string& message) { heard.push_back({error, message}); });
    }

    // The object is created inactive so that `setUp` can change the manager's fields before
    // SetActive(true) starts it. Setting them on the returned reference would be too late for the
    // first request.
    DailyRewardsManager& Make(const std::function<void(DailyRewardsManager&)>& setUp = {}) {
        GameObject& object = world->CreateObject("DailyRewardsManager", nullptr, false);
        auto& manager = object.AddComponent<DailyRewardsManager>();
        if (setUp) setUp(manager);
        object.SetActive(true);
        return manager;
    }
    bool Reported(std::size_t count) { return StepUntil([&] { return heard.size() >= count; }); }

    struct Report {
        bool error;
        std::string message;
    };
    TimePoint device = kDevice;
    std::vector<Report> heard;
    EventToken reports;
};

TEST_F(DailyRewardsManagerTest, WithoutTheServiceTheDeviceClockIsTrustedAndCutToTheMinute) {
    DailyRewardsManager& manager = Make([](DailyRewardsManager& m) { m.useWorldClockApi = false; });
    // No step has run yet: without the service the report comes from within SetActive.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].error);
    EXPECT_EQ(heard[0].message, "");
    EXPECT_TRUE(manager.isInitialized);
    // 15:15:42 is cut to 15:15:00.
    EXPECT_EQ(manager.now, floor<minutes>(kDevice));
}

TEST_F(DailyRewardsManagerTest, TheServicesTimeTakesTheDeviceSecondsThenRunsOnUnscaledTime) {
    LocalServer server;
    server.Answer(kPath, Answer("2024-03-01T10:15-05:00"));
    std::string error;
    // Has to come before Make, since this manager is given no address of its own and looks it up
    // under "clock".
    ASSERT_TRUE(ServiceAddresses::Set("clock", server.Url(), error)) << error;
    std::vector<TimePoint> duringFetch;
    DailyRewardsManager& manager = Make();
    ASSERT_TRUE(StepUntil([&] { return manager.isInitialized; }));
    EXPECT_TRUE(log.Has("World Clock Time: ")) << "logged with the device's 42 seconds";
    ASSERT_TRUE(Reported(1));
    EXPECT_FALSE(heard[0].error);
    EXPECT_EQ(server.Gets(kPath), 1);
    EXPECT_EQ(manager.worldClock.dayOfTheWeek, "Friday");
    const TimePoint settled = manager.now;
    // 10:15 at -05:00 is 15:15 UTC. The device's 42 seconds are added for the log line, then the
    // time is cut to the minute again. The 100 ms leave room for the frames that pass between
    // setting the clock and reading it.
    EXPECT_LE(settled - floor<minutes>(kDevice), milliseconds(100)) << "cut to 15:15:00 UTC, then running";

    Time::SetTimeScale(0);  // the clock runs on real time
    world.Step(60);
    // Sixty steps make one second of real time. With the time scale at 0, a clock fed by game time
    // would show no difference here.
    EXPECT_NEAR(duration<double>(manager.now - settled).count(), 1.0, 0.02);
    Time::SetTimeScale(1);
}

// Every refused answer counts as a failed try: four requests, one error report, and the next cycle 120 s
// of game time later.
TEST_F(DailyRewardsManagerTest, RefusedAnswersAreRetriedThenReportedAndAskedAgainAfter120Seconds) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        // Empty means that no particular log text is expected, as for the 503 answer.
        std::string logged;
    };
    const Case cases[] = {
        {"server error", Answer("2024-03-01T10:15-05:00"), 503, ""},
        {"not JSON", "<html>", 200, "refused the world-clock answer: the answer does not read"},
        {"wrong format", Answer("2024-03-01 10:15:00"), 200, "does not match"},
        {"a month away", Answer("2024-04-01T10:15-05:00"), 200, "more than a day from the device clock"},
        {"before the last claim", Answer("2024-03-01T10:15-05:00"), 200, "before the last claim"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from fresh class statics, so the device clock and the subscription are
        // set up again right after the reset.
        ClassStatics::ResetAll();
        LocalClock::Set([this] { return device; });
        heard.clear();
        reports = DailyRewardsManager::onInitialize.Subscribe(
            [this](bool error, const std::string& message) { heard.push_back({error, message}); });
        store.DeleteKey(DailyRewardsManager::kLastClaimKey);
        // The claim is stored as 16:15:42 UTC in epoch seconds, an hour after the device time. The
        // answer says 15:15, which is within a day of the device and would pass without this key.
        // The key is deleted at the start of each round, so it affects this case only.
        if (std::string(c.name) == "before the last claim")
            store.SetString(DailyRewardsManager::kLastClaimKey,
                            std::to_string(duration_cast<seconds>((kDevice + hours(1)).time_since_epoch()).count()));
        LocalServer server;
        server.Answer(kPath, c.body, c.status);
        log.lines.clear();
        DailyRewardsManager& manager = Make([&](DailyRewardsManager& m) { m.worldClockUrl = server.Url(kPath); });
        ASSERT_TRUE(Reported(1));
        EXPECT_TRUE(heard[0].error);
        EXPECT_FALSE(manager.isInitialized);
        EXPECT_EQ(server.Gets(kPath), 4) << "one request and three retries";
        EXPECT_EQ(log.Count("<color=red>Error Loading World Clock. Retrying connection "), 3);
        EXPECT_EQ(log.Count("<color=red>Error Loading World Clock:"), 1);
        if (!c.logged.empty()) {
            EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                                    [&](const std::string& l) { return l.find(c.logged) != std::string::npos; }));
        }

        // Stops half a second short of the next cycle, so a request that came early would be
        // counted.
        world.StepSeconds(119.5);
        EXPECT_EQ(server.Gets(kPath), 4) << "nothing before 120 s";
        ASSERT_TRUE(Reported(2));
        EXPECT_EQ(server.Gets(kPath), 5) << "the counter is not reset: one request per later cycle";
        EXPECT_TRUE(heard[1].error);
        // Removes the manager while its server still exists, so that it does not go on asking
        // during the next case.
        world->DestroyImmediate(manager.gameObject());
    }
}

TEST_F(DailyRewardsManagerTest, AfterARefusedCycleAGoodAnswerSetsTheClockButTheErrorStays) {
    LocalServer server;
    // "{}" is valid JSON but holds no currentDateTime, so the whole first cycle is refused. The
    // good answer is put in place before the 120 seconds run out, ready for the single request of
    // the next cycle.
    server.Answer(kPath, "{}");
    DailyRewardsManager& manager = Make([&](DailyRewardsManager& m) { m.worldClockUrl = server.Url(kPath); });
    ASSERT_TRUE(Reported(1));
    server.Answer(kPath, Answer("2024-03-01T10:15-05:00"));
    world.StepSeconds(120);
    ASSERT_TRUE(Reported(2));
    EXPECT_TRUE(manager.isInitialized);
    EXPECT_TRUE(heard[1].error) << "isErrorConnect is never cleared";
}

TEST_F(DailyRewardsManagerTest, WithoutAnAddressTheClockReportsItCouldNotBeSet) {
    DailyRewardsManager& manager = Make();
    // With no address there is nothing to wait for, so the failure is reported before any step.
    // The wait of 120.1 s below goes just past the next cycle, which reports again.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].error);
    EXPECT_EQ(manager.errorMessage, "no world-clock address");
    world.StepSeconds(120.1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(DateTimeFormat, ParsesTheServicesFormatExactlyAndOnlyWhatTheClockHolds) {
    const char* format = "yyyy-MM-dd'T'HH:mmzzz";
    const auto told = DateTimeFormat::ParseExact("2024-03-01T10:15-05:00", format);
    ASSERT_TRUE(told);
    // 10:15 with an offset of -05:00 is 15:15 UTC: the offset is subtracted, not added.
    EXPECT_EQ(*told, sys_days(year(2024) / March / 1) + hours(15) + minutes(15));
    // In order: no offset, text after the offset, a day that February lacks, hour 24, a two-digit
    // year, an offset without its colon, and an empty text. The last two are well formed, but a
    // 64-bit count of nanoseconds since 1970 only reaches from about 1677 to 2262, so they would
    // overflow such a clock.
    for (const char* bad : {"2024-03-01T10:15", "2024-03-01T10:15-05:00Z", "2024-02-30T10:15+00:00",
                            "2024-03-01T24:00+00:00", "24-03-01T10:15+00:00", "2024-03-01T10:15+0500", "",
                            "2630-12-25T09:30-05:00", "1000-01-01T00:00+00:00"})
        EXPECT_FALSE(DateTimeFormat::ParseExact(bad, format)) << bad;
}

// Passing itself as the template argument gives this class its own copy of the template's statics,
// including the instance.
struct GameClock : DailyRewardsCore<GameClock> {};

TEST_F(DailyRewardsManagerTest, TheGenericTwinLogsErrorsWithoutColourAndKeepsItsFirstInstance) {
    GameClock* first = GameClock::instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GameClock::instance(), first);
    // The three retries and the final error are all logged within this one call, as no step
    // follows it.
    first->InitializeDate();  // no address
    EXPECT_TRUE(first->isErrorConnect);
    EXPECT_EQ(log.Count("Error Loading World Clock. Retrying connection "), 3);
    EXPECT_EQ(log.Count("Error Loading World Clock:no world-clock address"), 1);
}

}  // namespace
}  // namespace henstorm::test
