/*
 * Checks how the core object gets its configuration at start-up and how it looks up the player's
 * country. A local server plays both remote services, and MakeCore wakes a core with the fields
 * each test sets. The configuration comes from the download, else the built-in text, else the
 * values set in the scene, and one event announces the result. The lookup separately fills the
 * core's IP record. Listeners must subscribe before the core wakes, because offline the event is
 * raised during waking.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/OrrinCoreManager.h"
#include "framework/core/ServiceAddresses.h"
#include "platform/engine/Application.h"
#include "platform/net/WebRequest.h"
#include "support/LocalServer.h"

namespace henstorm::test {
namespace {

class RemoteConfigurationTest : public FrameworkFixture {
protected:
    // Counts the event and keeps what it carried.
    EventToken Listen() {
        return OrrinCoreManager::OnDownloadOrrinConfigCompleted.Subscribe(
            [this](const OrrinConfigData& c, bool ok) {
                ++raised;
                heard = c;
                heardOk = ok;
            });
    }
    // Pending is the state before a source has been chosen. A false result means the core was
    // still undecided when StepUntil gave up.
    bool Settled(const OrrinCoreManager& core) {
        return StepUntil([&] { return core.configSource() != ConfigSource::Pending; });
    }

    int raised = 0;
    OrrinConfigData heard;
    bool heardOk = false;
};

// Nested(2) gives "[[]]". Placed inside an object, Nested(64) makes 65 levels, one more than the
// limit.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// What the core settles on for each answer of the configured address. A text that does not read is
// refused whole (one line naming why) and the built-in text stands.
TEST_F(RemoteConfigurationTest, TheDownloadedTextWinsWhenItReadsElseTheBuiltInOne) {
    struct Case {
        const char* name;
        std::string body;
        int status;
        ConfigSource source;
        int frameRate;
        const char* logged;  // a line containing this, when not null
    };
    // The built-in text sets 45 and the one good download sets 30, so the frame rate alone tells
    // which text was applied. The server error carries a readable body, so it is the status that
    // rules it out. The last body holds 1 MiB of letters before its JSON wrapping is counted,
    // which puts it just over the size limit.
    const Case cases[] = {
        {"only a frame rate", R"({"TargetFrameRate": 30})", 200, ConfigSource::Remote, 30, nullptr},
        {"server error", R"({"TargetFrameRate": 30})", 500, ConfigSource::BuiltIn, 45, nullptr},
        {"garbage", "<html>oops", 200, ConfigSource::BuiltIn, 45, "refused the downloaded configuration"},
        {"not an object", "[1, 2]", 200, ConfigSource::BuiltIn, 45, "expected a JSON object"},
        {"wrong type", R"({"TargetFrameRate": "fast"})", 200, ConfigSource::BuiltIn, 45, "'TargetFrameRate'"},
        {"frame rate 0", R"({"TargetFrameRate": 0})", 200, ConfigSource::BuiltIn, 45, "'TargetFrameRate'"},
        {"frame rate 100000", R"({"TargetFrameRate": 100000})", 200, ConfigSource::BuiltIn, 45,
         "'TargetFrameRate'"},
        {"bad module address", R"({"urlConfigAds": "file:///etc/passwd"})", 200, ConfigSource::BuiltIn, 45,
         "'urlConfigAds'"},
        {"nested too deep", R"({"x": )" + Nested(64) + "}", 200, ConfigSource::BuiltIn, 45,
         "nested deeper than 64"},
        {"over 1 MiB", R"({"idOrNameApp": ")" + std::string(1024 * 1024, 'a') + R"("})", 200,
         ConfigSource::BuiltIn, 45, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the class-level state first, so nothing left by the previous pass's core reaches
        // this one.
        ClassStatics::ResetAll();
        // A new server for each pass starts its request count at zero, which the check for exactly
        // one request relies on.
        LocalServer server;
        server.Answer("/config.json", c.body, c.status);
        raised = 0;
        auto token = Listen();
        log.lines.clear();
        // The address is set through the callback because the core begins its work as soon as
        // MakeCore activates it.
        OrrinCoreManager& core =
            MakeCore([&](OrrinCoreManager& m) { m.urlConfig = server.Url("/config.json"); });
        ASSERT_TRUE(Settled(core));
        // Two extra frames give a second announcement the chance to appear before the count is
        // checked.
        world.Step(2);
        EXPECT_EQ(core.configSource(), c.source);
        EXPECT_EQ(raised, 1);
        // True even when the download failed: falling back to the built-in text still counts as
        // having a configuration.
        EXPECT_TRUE(heardOk);
        EXPECT_EQ(heard.TargetFrameRate, c.frameRate);
        EXPECT_EQ(Application::targetFrameRate(), c.frameRate) << "SetupCore ran with it";
        // Neither the built-in text nor the accepted download mentions this member, so its default
        // must have survived the parse.
        EXPECT_TRUE(heard.IsNeverSleep);
        EXPECT_EQ(server.Gets("/config.json"), 1);
        if (c.logged) {
            bool found = false;
            for (const auto& line : log.lines) found |= line.find(c.logged) != std::string::npos;
            EXPECT_TRUE(found) << "no line with: " << c.logged;
        }
        // Destroys the core and steps a frame before the server and the token of this pass go out
        // of scope.
        GameObject::Destroy(&core.gameObject());
        world.Step();
    }
}

TEST_F(RemoteConfigurationTest, AnUnreachableAddressFallsBackToTheBuiltInTextAndWithoutOneTheSceneStands) {
    auto token = Listen();
    // Port 1 on the local machine is expected to refuse the connection, which tests a failed
    // connection rather than a bad answer.
    OrrinCoreManager& core =
        MakeCore([](OrrinCoreManager& m) { m.urlConfig = "http://127.0.0.1:1/config.json"; });
    ASSERT_TRUE(Settled(core));
    EXPECT_EQ(core.configSource(), ConfigSource::BuiltIn);
    EXPECT_TRUE(heardOk);
    GameObject::Destroy(&core.gameObject());
    world.Step();

    ClassStatics::ResetAll();
    raised = 0;
    token = Listen();
    // With neither an address nor a built-in text, the values already in configData stand. The
    // event is still raised once, but with false, because no text was read.
    OrrinCoreManager& bare = MakeCore([](OrrinCoreManager& m) {
        m.textConfigDefault = nullptr;
        m.configData.TargetFrameRate = 50;  // as set in the scene
    });
    ASSERT_TRUE(Settled(bare));
    EXPECT_EQ(bare.configSource(), ConfigSource::Scene);
    EXPECT_FALSE(heardOk);
    EXPECT_EQ(heard.TargetFrameRate, 50);
    EXPECT_EQ(raised, 1);
}

TEST_F(RemoteConfigurationTest, OfflineTheEventIsRaisedBeforeTheCoreIsDoneWaking) {
    auto token = Listen();
    OrrinCoreManager& core = MakeCore([](OrrinCoreManager& m) { m.IsGetConfigOnline = false; });
    // No frame has been stepped yet, so the event came from within MakeCore itself.
    EXPECT_EQ(raised, 1) << "raised inside Initialization";
    EXPECT_FALSE(heardOk);
    // MakeCore did supply a built-in text, but with online configuration switched off the scene's
    // values are used and that text is not.
    EXPECT_EQ(core.configSource(), ConfigSource::Scene);
    int late = 0;
    auto lateToken = OrrinCoreManager::OnDownloadOrrinConfigCompleted.Subscribe(
        [&](const OrrinConfigData&, bool) { ++late; });
    world.Step(5);
    EXPECT_EQ(late, 0) << "a listener made later does not hear it";
    EXPECT_TRUE(log.Has("Orrin OrrinCoreManager AsyncDownloadOrrinConfig offline realtimeSinceStartup:"));
}

TEST_F(RemoteConfigurationTest, ASecondCoreGoesWithoutAnotherLookupOrDownload) {
    LocalServer server;
    server.Answer("/json", R"({"country": "Vietnam"})");
    std::string error;
    // Only the server's root is given as the address; the lookup adds "/json" itself.
    ASSERT_TRUE(ServiceAddresses::Set("ip", server.Url(), error)) << error;
    OrrinCoreManager& first = MakeCore();
    // The first lookup must finish before the second core is made, so that any request from the
    // second would be counted separately.
    ASSERT_TRUE(StepUntil([&] { return first.ipComponent.country == "Vietnam"; }));
    // An ObjectRef can be tested after its object is gone, whereas the reference that MakeCore
    // returns would dangle once the second core is destroyed.
    ObjectRef second = MakeCore().gameObject();
    world.Step(3);
    EXPECT_FALSE(second);
    EXPECT_EQ(OrrinCoreManager::Instance(), &first);
    // A count of one shows that the second core went before its own initialization ran.
    EXPECT_EQ(log.Count("Orrin OrrinCoreManager Initialization"), 1);
    EXPECT_EQ(server.Gets("/json"), 1);
}

// The IP answer is untrusted: what reads fills the record, anything else leaves it as it was.
TEST_F(RemoteConfigurationTest, TheIpAnswerFillsTheCountryOnlyWhenItReads) {
    struct Case {
        const char* name;
        const char* body;
        int status;
        const char* country;
        const char* city;
        bool logged;
    };
    // "None" is the country before any answer. Texts that do not read are logged as errors, while
    // the 503 answer is ignored without such a line even though its body would read. An absent
    // city is no error and stays empty.
    const Case cases[] = {
        {"full answer",
         R"({"status":"success","country":"Vietnam","countryCode":"VN","city":"Hanoi","lat":21.0313,"lon":105.8516})",
         200, "Vietnam", "Hanoi", false},
        {"no city", R"({"country":"France","countryCode":"FR"})", 200, "France", "", false},
        {"garbage", "nope", 200, "None", "", true},
        {"wrong type", R"({"country": 7})", 200, "None", "", true},
        {"server error", R"({"country":"Chile"})", 503, "None", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClassStatics::ResetAll();
        LocalServer server;
        server.Answer("/json", c.body, c.status);
        std::string error;
        ASSERT_TRUE(ServiceAddresses::Set("ip", server.Url(), error)) << error;
        log.lines.clear();
        OrrinCoreManager& core = MakeCore();
        // Waits for the request to reach the server first. Checking earlier would find "None" in
        // every case, whatever the answer.
        ASSERT_TRUE(StepUntil([&] { return server.Gets("/json") == 1; }));
        world.Step(3);
        // Ends on either outcome: a country filled in or a line logged by the lookup. The result
        // is not asserted here, because the comparisons below decide each case.
        StepUntil([&] { return core.ipComponent.country != "None" || log.Has("@LOG IERequestToIpAPI"); });
        world.Step(2);
        EXPECT_EQ(core.ipComponent.country, c.country);
        EXPECT_EQ(core.ipComponent.city, c.city);
        EXPECT_EQ(log.Has("@LOG IERequestToIpAPI error:"), c.logged);
        // The device fields are checked only where the answer was read and the record filled.
        if (std::string(c.country) != "None") {
            EXPECT_FALSE(core.ipComponent.deviceUniqueIdentifier.empty());
            EXPECT_FALSE(core.ipComponent.deviceModel.empty());
        }
        GameObject::Destroy(&core.gameObject());
        world.Step();
    }
}

TEST_F(RemoteConfigurationTest, WithoutAnAddressTheLookupAsksNobody) {
    OrrinCoreManager& core = MakeCore();
    // Thirty frames give a lookup ample time to start. No request may be under way, and the
    // country keeps its initial "None".
    world.Step(30);
    EXPECT_EQ(core.ipComponent.country, "None");
    EXPECT_EQ(WebRequest::InFlight(), 0);
}

}  // namespace
}  // namespace henstorm::test
