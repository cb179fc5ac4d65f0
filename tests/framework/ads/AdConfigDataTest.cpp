/*
 * Checks how the ad configuration is read from JSON text and what its setters and getters do with
 * it. The tests separate three outcomes of Parse: unknown networks or values are skipped with a
 * log line, numbers out of range are clamped with a log line, and a member of the wrong type
 * refuses the whole text and leaves the record untouched. The last two tests work on records built
 * in code, for the interval setter and the random choice of an id set.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/ads/AdConfigData.h"
#include "support/LogCapture.h"
#include "support/TestWorld.h"

namespace henstorm::test {
namespace {

// EXPECT rather than ASSERT, because a function that returns a value cannot use the macros that
// return early. After a failed parse the caller still gets a config to compare, so more failures
// may follow the first.
AdConfigData Parsed(const std::string& text) {
    AdConfigData config;
    std::string error;
    EXPECT_TRUE(AdConfigData::Parse(text, config, error)) << error;
    return config;
}

TEST(AdConfigDataTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
    // The 0 differs from the default of 15, so the check fails if a given zero is taken for an
    // absent member.
    const AdConfigData config = Parsed(R"({"timeIntervalInterstitial": 0, "NotAMember": [1, 2]})");
    EXPECT_EQ(config.timeIntervalInterstitial, 0) << "0 lets interstitials follow each other";
    EXPECT_EQ(config.counterIntervalShowInterstitial, 1);
    EXPECT_EQ(config.timeDelayRequestAd, 15);
    EXPECT_EQ(config.maxRequestAdIfFail, -1);
    EXPECT_EQ(config.AdBannerSize, EAdBannerSize::Adaptive);
    EXPECT_EQ(config.AdShowBackApp, EAdType::AppOpen);
    EXPECT_EQ(config.IdDeviceTests, (std::vector<std::string>{"id01", "id02"}));
    EXPECT_FALSE(config.adOrderAndroid) << "an absent record is not made";
    EXPECT_TRUE(config.rewardAdOrder().empty()) << "and every order reads as empty";
    EXPECT_FALSE(config.admobConfig);
}

TEST(AdConfigDataTest, UnknownNetworksAndValuesAreSkippedWithALogLineAndTheRestKept) {
    LogCapture log;
    // Of the seven reward entries 99, "Nope" and 8 drop out. The other four stay in order with
    // their repeats: 2 is AdMob, names work as well as numbers, and 2.0 counts as the whole number
    // 2.
    const AdConfigData config = Parsed(R"({
        "adOrderAndroid": {"rewardAdOrder": [2, 99, "UnityAds", "Nope", 8, 2, 2.0]},
        "AdBannerPosition": 42, "AdBannerSize": "MediumRectangle", "AdShowBackApp": "Interstitial"})");
    using R = ERewardedAdNetwork;
    // 8 is WebView, a network but not one that serves rewarded ads.
    EXPECT_EQ(config.rewardAdOrder(), (std::vector<R>{R::AdMob, R::UnityAds, R::AdMob, R::AdMob}));
    EXPECT_EQ(config.interstitialAdsOrder(),
              (std::vector<EInterstitialAdNetwork>{EInterstitialAdNetwork::AdMob,
                                                   EInterstitialAdNetwork::UnityAds}))
        << "lists the text leaves out keep their defaults";
    EXPECT_EQ(config.AdBannerPosition, EAdPosition::Bottom);
    EXPECT_EQ(config.AdBannerSize, EAdBannerSize::MediumRectangle);
    EXPECT_EQ(config.AdShowBackApp, EAdType::Interstitial);
    EXPECT_EQ(log.Count("Orrin AdsManager ad configuration: adOrderAndroid.rewardAdOrder["), 3);
    EXPECT_EQ(log.Count("Orrin AdsManager ad configuration: AdBannerPosition: unknown value 42"), 1);
}

TEST(AdConfigDataTest, TopLevelOrdersGoIntoTheAndroidOrdersWhereverTheyStand) {
    // Member order does not matter: "adOrderAndroid" is read first.
    const AdConfigData given =
        Parsed(R"({"interstitialAdsOrder": [5, 2], "adOrderAndroid": {"bannerAdsOrder": []}})");
    using I = EInterstitialAdNetwork;
    // The top-level list lands in the record that the nested object made, beside the nested banner
    // list, so neither replaces the other.
    EXPECT_EQ(given.interstitialAdsOrder(), (std::vector<I>{I::UnityAds, I::AdMob}));
    EXPECT_TRUE(given.bannerAdsOrder().empty()) << "an empty order serves nothing";

    // With no nested object, the top-level order alone has to create the record. The banner order
    // then holds its default, AdMob, unlike the explicit empty list above, which stays empty.
    const AdConfigData made = Parsed(R"({"appOpenAdsOrder": [2, 10]})");
    ASSERT_TRUE(made.adOrderAndroid) << "made with the default lists";
    EXPECT_EQ(made.appOpenAdsOrder(),
              (std::vector<EAppOpenAdNetwork>{EAppOpenAdNetwork::AdMob, EAppOpenAdNetwork::Applovin}));
    EXPECT_EQ(made.bannerAdsOrder(), (std::vector<EBannerAdNetwork>{EBannerAdNetwork::AdMob}));
}

TEST(AdConfigDataTest, IntervalsOutsideWhatTheRulesCanUseAreClamped) {
    // The pointer to member lets one loop check a different field in each row.
    struct Case {
        const char* text;
        int AdConfigData::*field;
        int expected;
    };
    // The rows show a range of 1 to 3600 for the request delay and 0 to 86400 for the interstitial
    // interval. 1e12 and 9999999999 do not fit a 32-bit int, so they must be limited before they
    // are narrowed to one.
    const Case cases[] = {
        {R"({"timeDelayRequestAd": -5})", &AdConfigData::timeDelayRequestAd, 1},
        {R"({"timeDelayRequestAd": 0})", &AdConfigData::timeDelayRequestAd, 1},
        {R"({"timeDelayRequestAd": 1e12})", &AdConfigData::timeDelayRequestAd, 3600},
        {R"({"timeIntervalInterstitial": -1})", &AdConfigData::timeIntervalInterstitial, 0},
        {R"({"timeIntervalInterstitial": 9999999999})", &AdConfigData::timeIntervalInterstitial, 86400},
        {R"({"counterIntervalShowInterstitial": 0})", &AdConfigData::counterIntervalShowInterstitial, 1},
        {R"({"timeResumAppOpenAds": -3})", &AdConfigData::timeResumAppOpenAds, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LogCapture log;
        EXPECT_EQ(Parsed(c.text).*c.field, c.expected);
        EXPECT_EQ(log.Count("Orrin AdsManager ad configuration: "), 1) << "the clamp is reported";
    }
}

TEST(AdConfigDataTest, ATextThatDoesNotReadIsRefusedWholeNamingTheMember) {
    struct Case {
        std::string text;
        std::string error;
    };
    // The messages give the full path of the bad member, with the index for list entries. 15.5 is
    // refused here although 2.0 passes as a network, since only whole numbers fit an int. The last
    // two rows go past the limits on nesting, with 70 brackets, and on size, with 1100 KiB.
    const Case cases[] = {
        {R"({"IsTestAds": "yes", "timeDelayRequestAd": 20})", "member 'IsTestAds'"},
        {R"({"adOrderAndroid": {"rewardAdOrder": 2}})", "member 'adOrderAndroid.rewardAdOrder'"},
        {R"({"admobConfig": {"AndroidAppInfos": [{"BannerId": 7}]}})",
         "member 'admobConfig.AndroidAppInfos[0].BannerId'"},
        {R"({"timeIntervalInterstitial": 15.5})", "member 'timeIntervalInterstitial'"},
        {R"([1, 2])", "expected a JSON object"},
        {R"({"IsTestAds": true,)", ""},
        {std::string(70, '[') + std::string(70, ']'), "nested deeper than"},
        {"{\"IdDeviceTests\": [\"" + std::string(1100 * 1024, 'x') + "\"]}", "body over"},
    };
    for (const Case& c : cases) {
        // Cut to 80 characters so that a failure in the oversized row does not print the whole
        // text.
        SCOPED_TRACE(c.text.substr(0, 80));
        AdConfigData config;
        // 42 is neither the default 15 nor the 20 in the first row, so both a reset and a
        // half-applied text would show.
        config.timeDelayRequestAd = 42;
        std::string error;
        EXPECT_FALSE(AdConfigData::Parse(c.text, config, error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(config.timeDelayRequestAd, 42) << "the record is left as it was";
    }
}

TEST(AdConfigDataTest, SetTimeIntervalInterstitialTakesOnlyPositiveValues) {
    // The setter ignores 0 and leaves the default 15, whereas Parse accepts 0 for the same field.
    for (const auto& [value, expected, logged] :
         {std::tuple{0, 15, false}, {-1, 15, false}, {30, 30, true}}) {
        LogCapture log;
        AdConfigData config;
        config.SetTimeIntervalInterstitial(value);
        EXPECT_EQ(config.timeIntervalInterstitial, expected) << value;
        EXPECT_EQ(log.Has("Orrin AdsManager SetTimeIntervalInterstitial new time:30"), logged) << value;
    }
}

TEST(AdConfigDataTest, EachIdGetterPicksOneOfTheIdSetsAtRandom) {
    TestWorld world(7);
    AdmobConfigData admob;
    admob.AndroidAppInfos.assign(3, VoskAdmobAppInfo{});
    for (int i = 0; i < 3; ++i) admob.AndroidAppInfos[i].BannerId = "banner-" + std::to_string(i);
    std::map<std::string, int> picks;
    constexpr int kDraws = 3000;
    // 3000 draws over three sets give about 1000 each, and the tolerance of 3000 / 20 allows 850
    // to 1150. The standard deviation is near 26, so an even choice stays well inside.
    for (int i = 0; i < kDraws; ++i) ++picks[admob.GetBannerId()];
    ASSERT_EQ(picks.size(), 3u);
    for (const auto& [id, count] : picks) EXPECT_NEAR(count, kDraws / 3, kDraws / 20) << id;

    // With no sets there is nothing to draw from: GetAppInfo gives null, and the id getters must
    // cope with that.
    admob.AndroidAppInfos.clear();
    EXPECT_EQ(admob.GetAppInfo(), nullptr);
    EXPECT_EQ(admob.GetRewardId(), "") << "no id set: no id";
}

}  // namespace
}  // namespace henstorm::test
