/*
 * Checks the data behind the cross-promotion view: its configuration, its list of rows, the
 * request address built from them, and the App Store id read from a page address. The parsers are
 * fed good and bad text, and both the result and the log are compared. A configuration with a
 * wrongly typed member is refused whole, while a bad list row costs only itself. A failed parse
 * must leave the caller's earlier data untouched.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/WebViewConfigData.h"
#include "framework/ads/WebViewIcon.h"
#include "framework/ads/WebViewRequestData.h"
#include "framework/ads/WebViewRowData.h"
#include "support/LogCapture.h"

namespace henstorm::test {
namespace {

TEST(WebViewDataTest, AConfigurationReadsStrictlyAndSkipsWhatItCannotUse) {
    LogCapture log;
    WebViewConfigData config;
    std::string error;
    ASSERT_TRUE(WebViewConfigData::Parse(R"({"linkRequestAndroid": "https://promo.example/apps/",
        "linkRequestIos": "ftp://promo.example/apps", "random": 5000000, "username": "ann",
        "activeAds": true, "somethingNew": [1, 2]})",
                                         config, error))
        << error;
    EXPECT_EQ(config.linkRequestAndroid, "https://promo.example/apps/");
    // Unlike a member of the wrong type, an unusable address does not fail the parse: the member
    // is left empty and a line is logged.
    EXPECT_EQ(config.linkRequestIos, "") << "not a web address: skipped";
    EXPECT_TRUE(
        log.Has("Orrin AdsManager cross-promotion configuration: linkRequestIos: not an http or https "
                "address; skipped"));
    EXPECT_EQ(config.random, 1'000'000) << "clamped";
    EXPECT_EQ(config.username, "ann");
    EXPECT_TRUE(config.activeAds);

    // Each text must be refused with an error that contains the given words. The last one nests 70
    // arrays, past the limit of 64.
    const struct {
        std::string text;
        const char* error;
    } refused[] = {
        {R"({"activeAds": "yes"})", "activeAds"},
        {R"({"random": 2.5})", "expected a whole number"},
        {R"([1, 2])", "expected a JSON object"},
        {"{", "parse error"},
        {R"({"a":)" + std::string(70, '[') + std::string(70, ']') + "}", "deeper than 64"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        // Every case starts from a copy of the good configuration, so a parser that wrote some
        // members before failing would show up here.
        WebViewConfigData kept = config;
        EXPECT_FALSE(WebViewConfigData::Parse(c.text, kept, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(kept.random, config.random) << "left as it was";
        EXPECT_TRUE(kept.activeAds);
    }
}

// Of the four entries, the string and the row with a numeric offname are left out. The last row
// stays although its intent link is blanked, so two rows remain and "c" moves from index 3 to
// index 1.
TEST(WebViewDataTest, AListKeepsTheRowsThatReadAndNeverEmptiesAGoodList) {
    LogCapture log;
    std::vector<WebViewRowData> rows;
    std::string error;
    ASSERT_TRUE(WebViewRowData::ParseList(R"([
        {"id": "a", "offname": "Alpha", "image": "https://promo.example/a.png", "link": "https://store.example/a"},
        "not a row",
        {"id": "b", "offname": 7},
        {"id": "c", "link": "intent://open?app=c", "description": "Chess"}])",
                                          rows, error))
        << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].offname, "Alpha");
    EXPECT_EQ(rows[1].id, "c");
    EXPECT_EQ(rows[1].link, "") << "only web addresses are opened";
    EXPECT_TRUE(log.Has("Orrin AdsManager cross-promotion list[1]: not an object; left out"));
    EXPECT_TRUE(log.Has("Orrin AdsManager cross-promotion list[2]: member 'offname'"));

    // An empty array, a non-array, a list without one usable row and an empty text all fail, and
    // the two rows read before must survive each of them.
    for (const char* bad : {"[]", "{}", R"(["x", 1])", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WebViewRowData::ParseList(bad, rows, error));
        EXPECT_EQ(rows.size(), 2u) << "the list stays";
    }

    // Builds 60 rows, with a comma before each but the first. The parse still succeeds, and the
    // rows beyond kMaxRows are dropped.
    std::string many = "[";
    for (int i = 0; i < 60; ++i) many += std::string(i ? "," : "") + R"({"id": "x"})";
    ASSERT_TRUE(WebViewRowData::ParseList(many + "]", rows, error));
    EXPECT_EQ(rows.size(), WebViewRowData::kMaxRows);
}

TEST(WebViewDataTest, TheRequestAddressDropsOneSlashAndEncodesItsValues) {
    LogCapture log;
    WebViewRequestData request;
    request.webViewConfigData.linkRequestAndroid = "https://promo.example/apps/";
    const std::string link = request.CreateRequestLink();
    // rfind with position 0 matches only at the start, so this is a prefix test. The slash after
    // "apps" is gone before the query begins.
    EXPECT_EQ(link.rfind("https://promo.example/apps?random=10&username=&idfa=&devicename=&width=375", 0), 0u)
        << link;
    EXPECT_NE(link.find("&timezone=-8&cname=&ccountry=US&ccountrycode=310&cnetworkcode=300"),
              std::string::npos);

    // The reserved characters would otherwise split the query: & becomes %26, = becomes %3D, #
    // becomes %23, and a space becomes %20 rather than a plus sign.
    request.webViewConfigData.username = "a&b=c #1";
    request.devicename = "Linux desktop";
    const std::string encoded = request.CreateRequestLink();
    EXPECT_NE(encoded.find("&username=a%26b%3Dc%20%231&"), std::string::npos) << encoded;
    EXPECT_NE(encoded.find("&devicename=Linux%20desktop&"), std::string::npos);

    // With request data switched off the address is returned exactly as configured, trailing slash
    // included.
    request.useRequestData = false;
    EXPECT_EQ(request.CreateRequestLink(), "https://promo.example/apps/");
    request.webViewConfigData.linkRequestAndroid.clear();
    request.useRequestData = true;
    EXPECT_EQ(request.CreateRequestLink(), "") << "no address, no request";
}

// The last path segment must be "id" followed by digits alone, and the query is not part of it. So
// "id123456789?mt=8" gives 123456789, while "id12x4" gives an empty id rather than 12.
TEST(WebViewDataTest, TheAppStoreIdIsTheDigitsOfThePagesLastSegment) {
    const struct {
        const char* page;
        const char* id;
    } cases[] = {
        {"https://apps.example/us/app/henstorm/id123456789?mt=8", "123456789"},
        {"https://apps.example/app/id42", "42"},
        {"https://apps.example/app/henstorm", ""},
        {"https://apps.example/app/id12x4", ""},
        {"https://apps.example/app/id?x=1", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WebViewIcon::AppStoreId(c.page), c.id) << c.page;
}

}  // namespace
}  // namespace henstorm::test
