/*
 * Checks what the analytics code writes for each event, and how attribution tokens and revenue
 * shares are worked out. The fixture opens a file for events in the temporary directory. A test
 * logs through EventsManager or presses a tracked button, then Sent parses the file back, one
 * event a line in the order logged. The attribution test at the end stands apart: it uses a bare
 * test world and no events file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "framework/analytics/AdjustManager.h"
#include "framework/analytics/AppsFlyerManager.h"
#include "framework/analytics/EventsFile.h"
#include "framework/analytics/EventsManager.h"
#include "framework/analytics/UIEventButton.h"
#include "framework/core/FrameworkFixture.h"
#include "platform/engine/World.h"
#include "platform/ui/Button.h"
#include "support/CodeScenes.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// Events go to a file the test reads back, one JSON object a line.
class EventsManagerTest : public FrameworkFixture {
protected:
    // The random suffix gives each test its own file, so tests running at the same time do not mix
    // their events.
    EventsManagerTest()
        : path_(fs::temp_directory_path() / ("henstorm-events-" + std::to_string(std::random_device{}()))) {
        std::string error;
        EXPECT_TRUE(EventsFile::Open(path_.string(), error)) << error;
    }
    // The file is closed before it is removed, since some platforms refuse to delete an open file.
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~EventsManagerTest() override {
        EventsFile::Close();
        std::error_code ignored;
        fs::remove(path_, ignored);
    }
    // ordered_json keeps members in the order they were written, which the comparison of Keys
    // depends on; plain json would sort them. A line that is not JSON throws and fails the test.
    std::vector<nlohmann::ordered_json> Sent() const {
        std::vector<nlohmann::ordered_json> events;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) events.push_back(nlohmann::ordered_json::parse(line));
        return events;
    }
    static std::vector<std::string> Keys(const nlohmann::ordered_json& params) {
        std::vector<std::string> keys;
        for (auto it = params.begin(); it != params.end(); ++it) keys.push_back(it.key());
        return keys;
    }

    fs::path path_;
};

// The last argument asks for the country block, which has a "country" member of its own. The same
// parameters are therefore written without the block and dropped with it, leaving two lines from
// three calls. The plain call gets the block by default.
TEST_F(EventsManagerTest, ACallersCountryClashesWithTheCountryBlockOnly) {
    EventsManager& events = *EventsManager::Instance();
    EventParameters own = {{"country", "mine"}};
    events.LogEvent("without_block", &own, false);
    events.LogEvent("with_block", &own, true);
    events.LogEvent("plain");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u) << "the clashing event is dropped";
    EXPECT_EQ(sent[0]["name"], "without_block");
    EXPECT_EQ(sent[0]["params"]["country"], "mine");
    EXPECT_EQ(sent[1]["name"], "plain");
    EXPECT_EQ(Keys(sent[1]["params"]),
              (std::vector<std::string>{"country", "city", "deviceModel", "countryCode", "os", "version"}));
    EXPECT_EQ(sent[1]["params"]["country"], "None") << "before the IP lookup";
    EXPECT_TRUE(log.Has("Orrin EventsManager LogEvent ex:"));
    EXPECT_TRUE(log.Has("Orrin EventsManager LogEvent nameEvent:with_block, isAddInfoCountry:True"));
}

// A scene must be loaded because an empty _screenName falls back to the scene's name, here "Home".
TEST_F(EventsManagerTest, AButtonClickNamesTheButtonAndItsScreen) {
    auto scenes = std::make_unique<CodeScenes>();
    scenes->scenes = {{"Home", [](World&) {}}};
    world->SetSceneSource(std::move(scenes));
    ASSERT_TRUE(world->LoadSceneNow(0));
    struct Case {
        const char* nameButton;
        const char* screenName;
        const char* name;
        const char* screen;
    };
    // The first case joins the object's name and the button's own name as "Play-:-start". The
    // second has no button name, so the object's name stands alone, and its given screen replaces
    // the scene's.
    for (const Case c : {Case{"start", "", "Play-:-start", "Home"}, Case{"", "Shop", "Play", "Shop"}}) {
        GameObject& object = world->CreateObject("Play");
        auto& button = object.AddComponent<Button>();
        auto& tracker = object.AddComponent<UIEventButton>();
        tracker._nameButton = c.nameButton;
        tracker._screenName = c.screenName;
        // The frame runs between setting the fields and the press, so the tracker has been stepped
        // once with its names in place.
        world.Step();
        button.Press();
    }
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "button_click");
    EXPECT_EQ(sent[0]["params"]["name"], "Play-:-start");
    EXPECT_EQ(sent[0]["params"]["screen_name"], "Home");
    // Eight members: name and screen_name, plus the six of the country block.
    EXPECT_EQ(sent[0]["params"].size(), 8u) << "with the country block";
    EXPECT_EQ(sent[1]["params"]["name"], "Play");
    EXPECT_EQ(sent[1]["params"]["screen_name"], "Shop");
}

TEST_F(EventsManagerTest, RevenueReportsReachTheBackEndsAndTheFile) {
    EventsManager& events = *EventsManager::Instance();
    events.TrackAdRevenue({{"value", 0.02}, {"currency", "USD"}}, 1, 3);
    events.LogEventInAppPurchase("coins_100", 0.99f, "USD");
    // The two calls give two lines in call order: the ad revenue first, then the purchase.
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["name"], "ad_revenue");
    EXPECT_EQ(sent[0]["params"]["adNetwork"], 1);
    EXPECT_EQ(sent[1]["params"]["currency"], "USD");
}

TEST(AttributionTest, TokensAndTheRevenueShare) {
    TestWorld world;
    EventsManager* events = EventsManager::Instance();
    EXPECT_EQ(events->gameObject().name(), "[@EventsManager]") << "made on first use";
    EXPECT_EQ(EventsManager::Instance(), events);
    AdjustManager& adjust = *AdjustManager::Instance();
    adjust._adjustComponentAndroid.ListParamaters = {{"level_up", "abc123"}};
    // The lookup matches the whole key with its case, so "Level_up" finds nothing. A missing key
    // gives an empty token.
    EXPECT_EQ(adjust.GetEventToken("level_up"), "abc123");
    EXPECT_EQ(adjust.GetEventToken("Level_up"), "");
    EXPECT_EQ(adjust.GetEventToken("unknown"), "");
    // The share is 63 percent, worked out with two more decimals than the input has: 1.99 gives
    // 1.2537, 2.00 gives 1.2600 and 10 gives 6.30. An amount with an exponent is not accepted and
    // gives an empty text.
    EXPECT_EQ(AppsFlyerManager::GetAppsflyerRevenue("1.99"), "1.2537");
    EXPECT_EQ(AppsFlyerManager::GetAppsflyerRevenue("2.00"), "1.2600");
    EXPECT_EQ(AppsFlyerManager::GetAppsflyerRevenue("10"), "6.30");
    EXPECT_EQ(AppsFlyerManager::GetAppsflyerRevenue("1e9"), "");
}

}  // namespace
}  // namespace henstorm::test
