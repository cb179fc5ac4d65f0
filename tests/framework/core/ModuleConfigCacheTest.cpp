/*
 * Checks where a module's configuration text comes from: the network, the settings store or the
 * built-in asset. Settle runs the cache's routine on a host behaviour and steps frames until the
 * cache reports its source. The store holds the text under one key and its version under another,
 * and the two must change together. The local server counts requests, which shows when the cache
 * asked at all.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FrameworkFixture.h"
#include "framework/core/ModuleConfigCache.h"
#include "support/LocalServer.h"

namespace henstorm::test {
namespace {

struct Host : Behaviour {};

// A module whose configuration is any JSON object; "broken" texts do not read.
class ModuleConfigCacheTest : public FrameworkFixture {
protected:
    // Passes the cache two callbacks: one reads a text and says whether it is usable, the other
    // receives the final source. If the wait times out the expectation fails and the source stays
    // None.
    ModuleConfigCache::Source Settle(int version, const std::string& address) {
        ModuleConfigCache::Source source = ModuleConfigCache::Source::None;
        bool done = false;
        host->StartRoutine(cache.Settle(
            address, version, &moduleBuiltIn,
            [this](const std::string& text) {
                // A refused text returns before parsed is assigned, so parsed holds the last text
                // that was accepted.
                if (text.find("broken") != std::string::npos) return false;
                parsed = text;
                return true;
            },
            [&](ModuleConfigCache::Source s) {
                source = s;
                done = true;
            }));
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return source;
    }

    LocalServer server;
    ModuleConfigCache cache{"AdsInfo.txt", "VERSION_ADS_CONFIG"};
    TextAsset moduleBuiltIn{"config/Ads.json", R"({"builtin": true})"};
    // The routine needs a live behaviour to run on, and Host adds nothing else.
    Behaviour* host = &world->CreateObject("AdsManager").AddComponent<Host>();
    std::string parsed;
};

TEST_F(ModuleConfigCacheTest, TheTextIsFetchedOncePerVersion) {
    server.Answer("/ads.json", R"({"v": 2})");
    EXPECT_EQ(Settle(2, server.Url("/ads.json")), ModuleConfigCache::Source::Fetched);
    EXPECT_EQ(store.GetString("AdsInfo.txt"), R"({"v": 2})");
    EXPECT_EQ(store.GetInt("VERSION_ADS_CONFIG"), 2);

    // The stored version equals the requested one, so the stored text is used and the request
    // count stays at 1.
    EXPECT_EQ(Settle(2, server.Url("/ads.json")), ModuleConfigCache::Source::Cached);
    EXPECT_EQ(server.Gets("/ads.json"), 1) << "same version: no request";

    server.Answer("/ads.json", R"({"v": 3})");
    EXPECT_EQ(Settle(3, server.Url("/ads.json")), ModuleConfigCache::Source::Fetched);
    EXPECT_EQ(server.Gets("/ads.json"), 2) << "new version: one request";
    EXPECT_EQ(parsed, R"({"v": 3})");
}

TEST_F(ModuleConfigCacheTest, AFailedFetchKeepsTheCachedTextAndAsksAgainNextTime) {
    store.SetString("AdsInfo.txt", R"({"v": 1})");
    store.SetInt("VERSION_ADS_CONFIG", 1);
    // Two ways to fail: a readable body with status 500, and status 200 with a body that does not
    // read. Neither may replace the text or the version.
    for (auto [status, body] :
         {std::pair{500, std::string(R"({"v": 2})")}, std::pair{200, std::string("broken")}}) {
        SCOPED_TRACE(status);
        server.Answer("/ads.json", body, status);
        EXPECT_EQ(Settle(2, server.Url("/ads.json")), ModuleConfigCache::Source::Cached);
        EXPECT_EQ(parsed, R"({"v": 1})");
        EXPECT_EQ(store.GetString("AdsInfo.txt"), R"({"v": 1})") << "the cached text is kept";
        EXPECT_EQ(store.GetInt("VERSION_ADS_CONFIG"), 1) << "so the next start fetches again";
    }
    // One request per pass: the stored version remained 1 after the first failure, so the second
    // call for version 2 asked again.
    EXPECT_EQ(server.Gets("/ads.json"), 2);
}

TEST_F(ModuleConfigCacheTest, WithNothingCachedAFailedFetchUsesTheBuiltInTextWithoutCachingIt) {
    // Nothing is expected to listen on port 1 of the local machine, so the connection fails
    // without any outside network.
    EXPECT_EQ(Settle(1, "http://127.0.0.1:1/ads.json"), ModuleConfigCache::Source::BuiltIn);
    EXPECT_EQ(parsed, moduleBuiltIn.text);
    EXPECT_FALSE(store.HasKey("AdsInfo.txt"));
    EXPECT_EQ(Settle(1, ""), ModuleConfigCache::Source::BuiltIn) << "an empty address asks nobody";
}

}  // namespace
}  // namespace henstorm::test
