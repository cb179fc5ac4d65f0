/*
 * Runs the program headless as a player's device would and judges its ads from outside, by exit
 * code, JSON summary, events file, log and the requests a local server counted. RunTestbed starts
 * the test bed scene for a set time and returns the summary, and Events picks lines by name from
 * the events file. Where configuration matters, the server's answers are put in place before the
 * program starts.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ProgramRuns.h"
#include "platform/render/sdl/PngFile.h"
#include "support/LocalServer.h"

namespace henstorm::test {
namespace {

// The program's ads: the ad configuration as a phone fetches and caches it, and ads shown with
// `--show-ad`, as a screen of the game would ask for them.
class AdsRunTest : public ProgramRuns {
protected:
    /// A headless run of the test bed with `more` arguments; its summary (null when it failed).
    nlohmann::json RunTestbed(const std::vector<std::string>& more, const std::string& seconds = "1") {
        std::vector<std::string> args = {"--headless", "--scene",   "Testbed",     "--seconds",
                                         seconds,      "--summary", Path("s.json")};
        args.insert(args.end(), more.begin(), more.end());
        std::string errors;
        // EXPECT, because ASSERT cannot be used in a function that returns a value. Callers
        // therefore assert that the summary is an object before they read it.
        EXPECT_EQ(Run(args, &errors), 0) << errors;
        return Summary("s.json");
    }
    /// The lines of the `--events` file named `name`.
    std::vector<nlohmann::json> Events(const std::string& file, const std::string& name) const {
        std::vector<nlohmann::json> found;
        std::istringstream lines(Read(file));
        for (std::string line; std::getline(lines, line);) {
            // Parsing without exceptions turns a broken line into a discarded value. The object
            // check drops it and must come first, since value() throws on anything but an object.
            nlohmann::json event = nlohmann::json::parse(line, nullptr, false);
            if (event.is_object() && event.value("name", "") == name) found.push_back(event);
        }
        return found;
    }
};

TEST_F(AdsRunTest, TheAdConfigurationIsFetchedOncePerVersionAndCachedBetweenStarts) {
    LocalServer server;
    // Replaces the answer at the same address. Only the version differs between calls, so a
    // further fetch of the ad text must come from the number.
    const auto announce = [&](int version) {
        server.Answer(
            "/config.json",
            nlohmann::json{{"urlConfigAds", server.Url("/ads.json")}, {"versionAds", version}}.dump());
    };
    // No banner in its orders: the summary shows whether this text is the one in force.
    server.Answer("/ads.json", R"({"adOrderAndroid": {"bannerAdsOrder": []},
                                   "admobConfig": {"AndroidAppInfos": [{}]}})");
    announce(1);
    // The starts share one data folder, which is what lets the cached text outlive a run.
    const std::vector<std::string> args = {"--config-url", server.Url("/config.json"), "--data-dir",
                                           Path("data")};
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        const nlohmann::json summary = RunTestbed(args);
        ASSERT_TRUE(summary.is_object());
        EXPECT_EQ(server.Gets("/ads.json"), 1) << "the second start reads the cached text";
        EXPECT_EQ(summary["ads"]["banner"]["loadsAsked"], 0) << summary["ads"].dump();
        EXPECT_EQ(summary["ads"]["interstitial"]["loadsAsked"], 1);
    }
    announce(2);
    ASSERT_TRUE(RunTestbed(args).is_object());
    EXPECT_EQ(server.Gets("/ads.json"), 2) << "a raised version fetches once more";
    // The main configuration is asked for at each of the three starts, the ad text only at the
    // first and after the version rose: 3 against 2.
    EXPECT_EQ(server.Gets("/config.json"), 3);
}

TEST_F(AdsRunTest, ARewardedAdShownEarnsItsRewardAndItsPaidValueReachesTheEventsFile) {
    // The run must last long enough for the ad to load, play to its end and close, and for the
    // next one to load after it.
    const nlohmann::json summary =
        RunTestbed({"--show-ad", "rewarded", "--events", Path("events.jsonl")}, "11");
    ASSERT_TRUE(summary.is_object());
    const auto& rewarded = summary["ads"]["rewarded"];
    EXPECT_EQ(rewarded["shows"], 1) << summary["ads"].dump();
    EXPECT_EQ(rewarded["rewards"], 1) << "it stayed on screen to its end";
    EXPECT_EQ(rewarded["loadsFilled"], 2) << "the next one loaded as it closed";
    const std::vector<nlohmann::json> paid = Events("events.jsonl", "ad_revenue");
    // Stops here when no event was written, since paid[0] would then read past the end.
    ASSERT_EQ(paid.size(), 1u) << Read("events.jsonl");
    const auto& params = paid[0]["params"];
    EXPECT_EQ(params["adNetwork"], 2) << "AdMob";
    EXPECT_EQ(params["adType"], 2) << "Rewarded";
    EXPECT_EQ(params["info"]["value"], 15000) << params.dump();
    EXPECT_EQ(params["info"]["currencyCode"], "USD");
}

TEST_F(AdsRunTest, AShownBannerPaysOnceAsABanner) {
    const nlohmann::json summary = RunTestbed({"--show-ad", "banner", "--events", Path("events.jsonl")}, "3");
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["ads"]["banner"]["shows"], 1) << summary["ads"].dump();
    const std::vector<nlohmann::json> paid = Events("events.jsonl", "ad_revenue");
    ASSERT_EQ(paid.size(), 1u) << Read("events.jsonl");
    EXPECT_EQ(paid[0]["params"]["adType"], 0) << "Banner";
}

TEST_F(AdsRunTest, TheHousePanelOfTheStartUpSceneOpensOnTheListAndItsIcons) {
    LocalServer server;
    // The answers form a chain, each naming the next address: /config.json leads to /house.json,
    // that to /apps, and the list there to /egg.png. If one link breaks, the later requests are
    // not made.
    server.Answer("/config.json",
                  nlohmann::json{{"IsDebug", true}, {"urlConfigWebView", server.Url("/house.json")}}.dump());
    server.Answer("/house.json",
                  nlohmann::json{{"activeAds", true}, {"linkRequestAndroid", server.Url("/apps")}}.dump());
    server.Answer("/apps", nlohmann::json::array({{{"id", "egg"},
                                                   {"offname", "Egg Drop"},
                                                   {"image", server.Url("/egg.png")},
                                                   {"link", "https://store.example/egg"}}})
                               .dump());
    // Encoded on the spot, so the server hands out a real picture without a fixture file.
    std::string icon, error;
    ASSERT_TRUE(PngFile::Encode(Image32(8, 8), icon, error)) << error;
    server.Answer("/egg.png", icon);
    ASSERT_TRUE(RunTestbed({"--config-url", server.Url("/config.json"), "--show-ad", "housePanel", "--log",
                            Path("log.txt")},
                           "3")
                    .is_object());
    const std::string log = Read("log.txt");
    EXPECT_NE(log.find("AsynLoadContentWebView Completed!"), std::string::npos) << log;
    EXPECT_NE(log.find("--show-ad: showing housePanel"), std::string::npos);
    EXPECT_EQ(server.Gets("/apps"), 1);
    // The server's count includes HEAD requests, so one picture makes two.
    EXPECT_EQ(server.Gets("/egg.png"), 2) << "a HEAD, then the picture";
}

TEST_F(AdsRunTest, AnUnknownAdFormatIsRefusedWithOneLine) {
    std::string errors;
    // No `--seconds` is given, so the refusal has to come before a run begins. The text looked for
    // below is only the start of the list of formats.
    EXPECT_EQ(Run({"--headless", "--show-ad", "popup"}, &errors), 2);
    EXPECT_NE(errors.find("--show-ad needs one of banner,"), std::string::npos) << errors;
}

}  // namespace
}  // namespace henstorm::test
