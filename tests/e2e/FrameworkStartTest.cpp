/*
 * Starts the built program headless as a child process and checks what its start-up reports:
 * consent, configuration source, country, world clock and scene times. A test scripts a
 * LocalServer or writes a sandbox file, hands the address or path over as a flag, then reads the
 * JSON summary, and in some cases the log, once the process has ended. The scratch folder carries
 * files both ways. A server that should answer has to stay in scope until Run returns, as the
 * program talks to it during the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ctime>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/ChildProcess.h"
#include "support/LocalServer.h"

namespace henstorm::test {
namespace {

namespace fs = std::filesystem;

// The built program's start, as the phone app's: consent, the core, the configuration, the splash. Each
// run has a scratch folder for its saves, summary and files.
class FrameworkStartTest : public ::testing::Test {
protected:
    // The random number in the name keeps tests that run at the same time in separate processes
    // out of each other's saves.
    FrameworkStartTest()
        : folder_(fs::temp_directory_path() / ("henstorm-start-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(folder_);
    }
    // The error_code overload is used because a throw from a destructor would end the whole test
    // program; a folder that cannot be removed is simply left.
    ~FrameworkStartTest() override {
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    std::string Path(const std::string& name) const { return (folder_ / name).string(); }
    // A file that cannot be opened gives an empty string, so a missing log shows up as text not
    // found.
    std::string Text(const std::string& name) const {
        std::ifstream in(Path(name));
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    /// Runs the program headless with `args`; the summary, or null when it did not end with 0.
    nlohmann::json Run(std::vector<std::string> args, double seconds = 60) {
        // The data folder and s.json are the same for each call in one test, so a second run
        // starts from the saves of the first and writes its summary to the same path.
        args.insert(args.begin(),
                    {HENSTORM_BINARY, "--headless", "--data-dir", Path("data"), "--summary", Path("s.json")});
        std::string errors;
        const int code = RunProgram(args, &errors, seconds);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns one.
        EXPECT_EQ(code, 0) << errors;
        // Leaving here also keeps a summary written by an earlier run of the same test from being
        // taken for this one's.
        if (code != 0) return nullptr;
        std::ifstream in(Path("s.json"));
        // With exceptions off, a missing or broken summary parses to a discarded value. It is not
        // an object, so the callers' is_object check stops the test before any member is read.
        return nlohmann::json::parse(in, nullptr, false);
    }

    fs::path folder_;
};

TEST_F(FrameworkStartTest, AFreshStartShowsTheSplashThenItsNextSceneOnTheBuiltInConfiguration) {
    const nlohmann::json summary = Run({"--seconds", "4"});
    ASSERT_TRUE(summary.is_object());
    const auto& scenes = summary["scenes"];
    // Asserted before the entries are read, since indexing a const json array past its end is
    // undefined.
    ASSERT_EQ(scenes.size(), 2u) << scenes.dump();
    EXPECT_EQ(scenes[0]["name"], "Splash");
    EXPECT_EQ(scenes[0]["at"], 0.0);
    EXPECT_EQ(scenes[1]["name"], "Main");
    // The splash's timeWait (2 s) after the half-second tracking step, give or take a frame or two.
    EXPECT_GE(scenes[1]["at"].get<double>(), 2.5);
    // The room above 2.5 s is 0.05 s, three frames at 60 a second.
    EXPECT_LE(scenes[1]["at"].get<double>(), 2.55);
    const auto& framework = summary["framework"];
    EXPECT_EQ(framework["configSource"], "builtin");
    EXPECT_EQ(framework["configOk"], true);
    EXPECT_EQ(framework["consent"], "Completed");
    EXPECT_EQ(framework["canRequestAds"], true);
    EXPECT_EQ(framework["targetFrameRate"], 60);
    EXPECT_EQ(framework["country"], "None") << "no address: nobody is asked";
}

// A sandbox where every format fills: the splash shows its app-open ad.
TEST_F(FrameworkStartTest, TheSplashShowsOneAppOpenAdAndThenRunsItsBarFourTimesFaster) {
    // With IsDebug set by the served configuration the program writes the log that the checks
    // below search, so this test depends on the fetch as well as on the sandbox.
    LocalServer server;
    server.Answer("/config.json", R"({"IsDebug": true})");  // the log is on
    const nlohmann::json summary = Run({"--seconds", "8", "--config-url", server.Url("/config.json"), "--log",
                                        Path("log.txt"), "--sandbox", HENSTORM_ASSET_DIR "/sandbox-ads.json"});
    ASSERT_TRUE(summary.is_object());
    const std::string log = Text("log.txt");
    const std::string shown = "Orrin_LOG SplashScreenManager IEStart ShowAppOpen realtimeSinceStartup:";
    // This has to hold before the next check means anything: for a missing line, find gives npos,
    // npos + 1 wraps to 0, and the second search would also find nothing and pass as "once".
    ASSERT_NE(log.find(shown), std::string::npos) << log;
    EXPECT_EQ(log.find(shown, log.find(shown) + 1), std::string::npos) << "once";
    // 95 % of the 2 s bar after the half-second step, the ad's 4 s on screen (the bar is paused under
    // it), then the last 0.1 s of the bar at four times the speed.
    const auto& scenes = summary["scenes"];
    ASSERT_EQ(scenes.size(), 2u) << scenes.dump();
    EXPECT_EQ(scenes[1]["name"], "Main");
    // The sum is 6.425 s: 95 % of 2 s is 1.9, and the last 0.1 s at four times the speed takes
    // 0.025. With the tolerance, 6.355 to 6.495 passes, well inside the 8-second run.
    EXPECT_NEAR(scenes[1]["at"].get<double>(), 0.5 + 1.9 + 4 + 0.025, 0.07);
    const auto& appOpen = summary["ads"]["appOpen"];
    EXPECT_EQ(appOpen["shows"], 1) << summary["ads"].dump();
    EXPECT_EQ(appOpen["loadsFilled"], 2) << "the next one loads as the first closes";
    EXPECT_EQ(summary["ads"]["removeAds"], false);
}

TEST_F(FrameworkStartTest, ARemoteConfigurationIsFetchedOnceAndTakesEffect) {
    LocalServer server;
    server.Answer("/henstorm/config.json", R"({"IsDebug": true, "TargetFrameRate": 30})");
    const nlohmann::json summary = Run({"--scene", "Testbed", "--seconds", "1", "--config-url",
                                        server.Url("/henstorm/config.json"), "--log", Path("log.txt")});
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["framework"]["configSource"], "remote");
    EXPECT_EQ(summary["framework"]["targetFrameRate"], 30);
    EXPECT_EQ(summary["framework"]["isDebug"], true);
    // The server's own count shows that the configuration was not asked for a second time, which
    // the summary alone could not tell.
    EXPECT_EQ(server.Gets("/henstorm/config.json"), 1);
    const std::string log = Text("log.txt");
    EXPECT_NE(log.find("Orrin OrrinCoreManager AsyncDownloadOrrinConfig realtimeSinceStartup:"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Orrin OrrinCoreManager AsyncDownloadOrrinConfig online realtimeSinceStartup:"),
              std::string::npos);
    EXPECT_EQ(summary["scenes"][0]["name"], "Splash") << "--scene still runs the start-up";
    EXPECT_EQ(summary["scenes"][1]["name"], "Testbed");
}

TEST_F(FrameworkStartTest, AFailingServerLeavesTheBuiltInConfiguration) {
    struct Case {
        const char* name;
        int status;
        const char* body;
    };
    // The first body is a valid configuration, so a frame rate of 30 would mean that the program
    // read it in spite of status 500. The second has a good status and a body that is not JSON.
    // Both must leave the built-in 60.
    for (const Case c :
         {Case{"server error", 500, R"({"TargetFrameRate": 30})"}, Case{"garbage", 200, "{{{{"}}) {
        SCOPED_TRACE(c.name);
        LocalServer server;
        server.Answer("/config.json", c.body, c.status);
        const nlohmann::json summary =
            Run({"--scene", "Testbed", "--seconds", "1", "--config-url", server.Url("/config.json")});
        ASSERT_TRUE(summary.is_object());
        EXPECT_EQ(summary["framework"]["configSource"], "builtin");
        EXPECT_EQ(summary["framework"]["targetFrameRate"], 60);
    }
    // The address is copied out before the block ends the server object's life, so the last run is
    // given a URL whose server is gone.
    std::string closedPort;
    {
        LocalServer gone;
        closedPort = gone.Url("/config.json");
    }
    const nlohmann::json refused = Run({"--scene", "Testbed", "--seconds", "1", "--config-url", closedPort});
    ASSERT_TRUE(refused.is_object());
    EXPECT_EQ(refused["framework"]["configSource"], "builtin");
}

TEST_F(FrameworkStartTest, AServerThatNeverAnswersLeavesItPendingAndTheRunEndsOnTime) {
    LocalServer server;
    server.Hang("/config.json");
    // The 20-second limit lies above both the 12-second bound below and the fetch's 15-second
    // time-out, so a run held up by the request can still end by itself and fail on its measured
    // time.
    const nlohmann::json summary =
        Run({"--scene", "Testbed", "--seconds", "4", "--config-url", server.Url("/config.json")}, 20);
    ASSERT_TRUE(summary.is_object());
    // An unanswered request is reported apart from a failed one: "pending" with configOk false,
    // where the failures in the test above give "builtin".
    EXPECT_EQ(summary["framework"]["configSource"], "pending");
    EXPECT_EQ(summary["framework"]["configOk"], false);
    EXPECT_GE(summary["wallSeconds"].get<double>(), 3.5) << "a request in flight keeps the run to real time";
    // Short of the fetch's 15-s time-out, which a run held up by the request would wait for; the room
    // above the four seconds is for the frames of a sanitized build on a loaded machine.
    EXPECT_LT(summary["wallSeconds"].get<double>(), 12.0);
}

TEST_F(FrameworkStartTest, TheIpServiceFillsTheCountry) {
    LocalServer server;
    server.Answer(
        "/json",
        R"({"status":"success","country":"Vietnam","countryCode":"VN","city":"Hanoi","lat":21.03,"lon":105.85})");
    // The flag takes the bare server address; the program adds the "/json" path itself, which is
    // why the answer is set there.
    const nlohmann::json summary =
        Run({"--scene", "Testbed", "--seconds", "1", "--service", "ip=" + server.Url()});
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["framework"]["country"], "Vietnam");
    EXPECT_EQ(summary["framework"]["countryCode"], "VN");
    EXPECT_EQ(server.Gets("/json"), 1);
}

// The world clock of the start-up scene asks the clock service once; its time is trusted and reported.
TEST_F(FrameworkStartTest, TheClockServiceSetsTheWorldClock) {
    LocalServer server;
    // The stamp is the current time in UTC, cut to the minute, so it can lag the test's clock by
    // up to 59 seconds. Its 16 characters of date and time and 6 of offset fit the 32-byte buffer.
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M+00:00", &utc);
    server.Answer("/api/json/est/now", std::string(R"({"currentDateTime": ")") + stamp + R"(", "serviceResponse": null})");
    const nlohmann::json summary =
        Run({"--scene", "Testbed", "--seconds", "1", "--service", "clock=" + server.Url()});
    ASSERT_TRUE(summary.is_object());
    EXPECT_EQ(summary["rewards"]["worldClock"], "set");
    EXPECT_EQ(summary["rewards"]["worldClockCycles"], 1);
    EXPECT_EQ(server.Gets("/api/json/est/now"), 1);
}

TEST_F(FrameworkStartTest, TheSandboxFilePlaysTheConsentOutcomes) {
    struct Case {
        const char* consent;
        const char* status;
        bool canRequestAds;
    };
    // A failed consent update still lets ads be requested, while a required form that fails does
    // not. That is why the status and canRequestAds are checked separately.
    const Case cases[] = {
        {R"({"updateError": "offline"})", "Error", true},
        {R"({"formRequired": true, "formError": "dismissed"})", "Failed", false},
        {R"({"formRequired": false})", "Completed", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.consent);
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the program reads it. Opening it again truncates what the previous case
        // wrote.
        std::ofstream(Path("sandbox.json")) << R"({"consent": )" << c.consent << "}";
        const nlohmann::json summary =
            Run({"--scene", "Testbed", "--seconds", "1", "--sandbox", Path("sandbox.json")});
        ASSERT_TRUE(summary.is_object());
        EXPECT_EQ(summary["framework"]["consent"], c.status);
        EXPECT_EQ(summary["framework"]["canRequestAds"], c.canRequestAds);
    }
}

TEST_F(FrameworkStartTest, BadStartFilesAndFlagsExitWithTwoAndOneLine) {
    // The member holds text so that the error has to name the full path, 'consent.answerSeconds',
    // and not just the file.
    std::ofstream(Path("bad.json")) << R"({"consent": {"answerSeconds": "soon"}})";
    struct Case {
        std::vector<std::string> args;
        const char* said;
    };
    const Case cases[] = {
        {{"--sandbox", Path("bad.json")}, "member 'consent.answerSeconds'"},
        {{"--service", "weather=http://127.0.0.1:1"}, "unknown service 'weather'"},
        {{"--service", "ip=ftp://127.0.0.1"}, "http:// or https://"},
    };
    for (const Case& c : cases) {
        // The command is built here because Run expects exit code 0, and these runs have to end
        // with 2.
        std::vector<std::string> argv = {HENSTORM_BINARY, "--headless", "--frames", "1",
                                         "--data-dir",    Path("data")};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string errors;
        EXPECT_EQ(RunProgram(argv, &errors, 60), 2);
        EXPECT_NE(errors.find(c.said), std::string::npos) << errors;
        EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    }
}

}  // namespace
}  // namespace henstorm::test
