/*
 * Feeds JSON text to IAPSettingInfo::Read and checks its two reactions: products that cannot be
 * sold are dropped while the read succeeds, and a text with the wrong shape or too much in it
 * fails as a whole and leaves the caller's record as it was. The last test puts a broken token
 * list in the settings and checks that PurchaseCredits starts empty, copies the broken text to a
 * second key and still records new tokens.
 */
#include <gtest/gtest.h>

#include "framework/purchases/IAPKeys.h"
#include "framework/purchases/IAPSettingInfo.h"
#include "framework/purchases/PurchaseCredits.h"
#include "platform/store/SettingsStore.h"
#include "support/LogCapture.h"

namespace henstorm {
namespace {

std::vector<std::string> Ids(const IAPSettingInfo& info) {
    std::vector<std::string> ids;
    for (const IAPProductInfo& product : info.AndroidProductInfos) ids.push_back(product.Id);
    return ids;
}

TEST(ProductConfigurationTest, ProductsThatCannotBeSoldAreLeftOutWithALogLineAndTheRestKept) {
    test::LogCapture log;
    IAPSettingInfo info;
    std::string error;
    ASSERT_TRUE(IAPSettingInfo::Read(R"({"isTestIAP": true, "AndroidProductInfos": [
        {"Id": "good", "Coin": 100, "Price": 0.99},
        {"Id": "", "Coin": 100},
        {"Id": "good", "Coin": 200},
        {"Id": "greedy", "Coin": -5},
        {"Id": "cheap", "Price": -1},
        {"Id": "line\nbreak"},
        {"Id": "free", "Price": 0, "Coin": 0}]})",
                                     info, error))
        << error;
    EXPECT_EQ(Ids(info), (std::vector<std::string>{"good", "free"}));
    EXPECT_TRUE(info.isTestIAP);
    // The second "good" carries 200 coins, so 100 shows that the first entry wins. "free" stays in
    // the list because zero is accepted for both price and coins; only negative amounts are
    // refused.
    EXPECT_EQ(info.AndroidProductInfos[0].Coin, 100);
    ASSERT_EQ(log.Count("Orrin IAPManager product AndroidProductInfos["), 5);
    const char* reasons[] = {"an empty id", "an id listed before", "a negative coin amount",
                             "a negative price", "an id that is not a product id"};
    // The reasons follow the order of the bad entries in the JSON, and lines[i] counts from the
    // first captured line, so a log line written earlier would shift the match.
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NE(log.lines[i].find(reasons[i]), std::string::npos) << log.lines[i];
}

TEST(ProductConfigurationTest, ATextThatDoesNotReadIsRefusedWholeAndTheRecordKept) {
    std::string tooMany = R"({"AndroidProductInfos": [)";
    // Runs from p0 to p200, which makes 201 products in well-formed JSON, so the read can only
    // fail on their number.
    for (int i = 0; i <= 200; ++i)
        tooMany += (i ? "," : "") + std::string(R"({"Id": "p)") + std::to_string(i) + "\"}";
    tooMany += "]}";
    const std::string cases[] = {"not json",
                                 R"([1, 2])",
                                 R"({"AndroidProductInfos": [{"Id": 5}]})",
                                 R"({"isTestIAP": "yes"})",
                                 std::string(70, '[') + std::string(70, ']'),
                                 tooMany};
    for (const std::string& text : cases) {
        IAPSettingInfo info;
        // The record starts with one product so that clearing it or filling it halfway would show
        // up in the check on Ids.
        info.AndroidProductInfos.resize(1);
        info.AndroidProductInfos[0].Id = "kept";
        std::string error;
        EXPECT_FALSE(IAPSettingInfo::Read(text, info, error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(Ids(info), std::vector<std::string>{"kept"});
    }
}

TEST(ProductConfigurationTest, ADamagedListOfCreditedPurchasesIsKeptAsideNotLost) {
    test::LogCapture log;
    SettingsStore store;
    store.SetString(IAPKeys::CreditedTokens.key, "[\"t1\", ");
    PurchaseCredits credits(&store);
    EXPECT_TRUE(credits.tokens().empty());
    EXPECT_EQ(store.GetString("IAPCreditedTokens.unreadable"), "[\"t1\", ");
    EXPECT_TRUE(log.Has("Orrin IAPManager credited purchases unreadable"));
    credits.Record("t2");
    EXPECT_TRUE(credits.IsCredited("t2"));
    EXPECT_EQ(store.GetString("IAPCreditedTokens.unreadable"), "[\"t1\", ") << "the damaged text stays";
}

}  // namespace
}  // namespace henstorm
