/*
 * Tests how AdsManager picks a network for interstitials and rewarded ads, and what its callers
 * hear afterwards. A show call returns at once with whether an ad was taken on; for a real ad the
 * outcome comes later, through callbacks and static events, as the world is stepped. Around that,
 * the tests check the conditions that refuse a show, the guard that holds back app-open ads while
 * another ad is up, and the revenue events written to a file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "framework/ads/AdsFixture.h"
#include "framework/analytics/EventsFile.h"
#include "platform/engine/Application.h"
#include "platform/sdk/FullScreenAdScreen.h"

namespace henstorm::test {
namespace {

using MediationTest = AdsFixture;
using I = EInterstitialAdNetwork;
using R = ERewardedAdNetwork;

/// What an interstitial caller heard.
struct Closes {
    std::vector<std::pair<I, bool>> heard;
    // The handler keeps a pointer to this object, so a Closes must not be moved or destroyed while
    // a show may still report to it.
    AdsManager::InterstitialCloseHandler handler() {
        return [this](I network, bool success) { heard.emplace_back(network, success); };
    }
};

TEST_F(MediationTest, TestModeReportsSuccessWithoutAnyAd) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.IsTestAds = true; });
    // Taken after the preloads, so that equal counts at the end prove no ad was used up and
    // replaced.
    const int interstitialLoads = sdk().loads(AdFormat::Interstitial);
    const int rewardedLoads = sdk().loads(AdFormat::Rewarded);
    Closes closes;
    EXPECT_TRUE(ads.ShowInterstitialAds(-1, closes.handler()));
    EXPECT_EQ(closes.heard, (std::vector<std::pair<I, bool>>{{I::None, true}}));

    std::vector<std::tuple<R, std::string, double>> completed;
    EventToken token =
        AdsManager::OnRewardedAdCompleted.Subscribe([&](R network, const std::string& type, double amount) {
            completed.emplace_back(network, type, amount);
        });
    int rewards = 0;
    EXPECT_TRUE(ads.ShowRewardAds([&](R) { ++rewards; }));
    ASSERT_EQ(completed.size(), 1u);
    EXPECT_EQ(std::get<0>(completed[0]), R::None);
    EXPECT_EQ(std::get<1>(completed[0]), "");
    // The amount starts as a float: 0.02f widened to double is about 0.01999999955, too far from
    // the double 0.02 for EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(std::get<2>(completed[0]), static_cast<double>(0.02f));
    EXPECT_EQ(rewards, 1) << "the caller's callback hears it";
    world.Step();
    EXPECT_EQ(sdk().screen(), nullptr) << "no ad was shown";
    EXPECT_EQ(sdk().loads(AdFormat::Interstitial), interstitialLoads);
    EXPECT_EQ(sdk().loads(AdFormat::Rewarded), rewardedLoads);
}

TEST_F(MediationTest, RemoveAdsRefusesInterstitialsAtOnceButRewardedAdsStillShow) {
    AdsManager& ads = MakeAds();
    std::vector<bool> announced;
    EventToken token = AdsManager::OnRemoveAds.Subscribe([&](bool on) { announced.push_back(on); });
    ads.SetRemoveAds(true);
    EXPECT_EQ(announced, std::vector<bool>{true});
    EXPECT_EQ(store.GetInt("Orrin_RemoveAds"), 1) << "it outlives the run";
    EXPECT_TRUE(log.Has("@LOG Orrin SetRemoveAds isRemoveAd: True"));

    Closes closes;
    EXPECT_FALSE(ads.IsInterstitialAdsReady(false));
    EXPECT_FALSE(ads.ShowInterstitialAds(-1, closes.handler()));
    // The handler is called even for a refused show, before the call returns, so a caller that
    // waits for the close is not left hanging.
    EXPECT_EQ(closes.heard, (std::vector<std::pair<I, bool>>{{I::None, false}}));
    EXPECT_FALSE(ads.IsAppOpenAdsReady()) << "so the splash shows none";

    EXPECT_TRUE(ads.IsRewardAdsReady(false));
    EXPECT_TRUE(ads.ShowRewardAds());
    world.Step();
    EXPECT_NE(sdk().screen(), nullptr);
}

TEST_F(MediationTest, InterstitialsKeepTheirTimeGapFromTheLastCloseAndCountReadyCalls) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.timeIntervalInterstitial = 15; });
    Closes closes;
    ASSERT_TRUE(ads.ShowInterstitialAds(-1, closes.handler()))
        << "the first passes: the last close was never";
    ASSERT_TRUE(StepUntilClosed());
    const double closedAt = now();
    EXPECT_EQ(closes.heard.back(), std::make_pair(I::AdMob, true)) << "the callback hears the close";
    world.StepSeconds(0.5);  // the next interstitial loads

    // The clock is set directly instead of stepped, with the next ad already loaded, so the 15 s
    // gap alone decides: 14.9 s after the close is refused, 15.05 s is allowed.
    world->clock().realtimeSinceStartup = closedAt + 14.9;
    EXPECT_FALSE(ads.ShowInterstitialAds(-1, closes.handler()));
    EXPECT_EQ(closes.heard.back(), std::make_pair(I::None, false));
    EXPECT_EQ(ads.stats()[AdStats::Slot::Interstitial].shows, 1);
    world->clock().realtimeSinceStartup = closedAt + 15.05;
    EXPECT_TRUE(ads.ShowInterstitialAds(-1, closes.handler()));
    ASSERT_TRUE(StepUntilClosed());

    // Every third ready call shows, when the time gap allows (here none is asked).
    ads.adConfigData.counterIntervalShowInterstitial = 3;
    // The last close was a moment ago, so the 15 s gap would refuse all three calls below and hide
    // the counter's effect.
    ads.adConfigData.timeIntervalInterstitial = 0;
    world.StepSeconds(0.5);
    std::vector<bool> shown;
    for (int i = 0; i < 3; ++i) shown.push_back(ads.ShowInterstitialAds());
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));
}

TEST_F(MediationTest, TheWalkTriesEveryNetworkInOrderAndOnlyAdMobAnswers) {
    AdsManager& ads = MakeAds();
    ads.SetOrderInterstitialAds({I::UnityAds, I::AdColony, I::WebView, I::AdMob});
    EXPECT_TRUE(ads.IsInterstitialAdsReady(false)) << "the walk reaches AdMob after the others";
    ads.SetOrderRewardAds({R::Vungle, R::UnityAds, R::AdMob});
    EXPECT_TRUE(ads.ShowRewardAds());
    world.Step();
    EXPECT_NE(sdk().screen(), nullptr);
    ASSERT_TRUE(StepUntilClosed());

    ads.SetOrderRewardAds({});
    EXPECT_EQ(ads.adConfigData.rewardAdOrder(), (std::vector<R>{R::Vungle, R::UnityAds, R::AdMob}))
        << "an empty list leaves the order";

    // AdMob first but not ready: the walk goes on to UnityAds, which answers false too.
    ads.SetOrderInterstitialAds({I::AdMob, I::UnityAds});
    ads.admob().interstitial().DestroyInterstitialAdmob();
    EXPECT_FALSE(ads.IsInterstitialAdsReady(false));
    std::vector<std::pair<R, std::string>> failed;
    EventToken token = AdsManager::OnRewardedAdFailed.Subscribe(
        [&](R network, const std::string& error) { failed.emplace_back(network, error); });
    // Neither of these networks can show, so the failure carries None rather than the name of the
    // last one tried.
    ads.SetOrderRewardAds({R::UnityAds, R::Mopub});
    EXPECT_FALSE(ads.ShowRewardAds());
    EXPECT_EQ(failed, (std::vector<std::pair<R, std::string>>{{R::None, "can't show"}}));
}

TEST_F(MediationTest, TheRewardComesOnlyWhenTheSdkSaysItWasEarned) {
    AdsManager& ads = MakeAds();
    std::vector<std::string> heard;
    std::vector<EventToken> tokens;
    tokens.push_back(AdsManager::OnRewardedAdCompleted.Subscribe([&](R network, const std::string& type,
                                                                     double amount) {
        heard.push_back("completed " + AdNetworks::Name(network) + " " + type + " " + std::to_string(amount));
    }));
    tokens.push_back(AdsManager::OnRewardedAdSkiped.Subscribe(
        [&](R network) { heard.push_back("skipped " + AdNetworks::Name(network)); }));
    int completed = 0, skipped = 0;

    // The arguments are the completed, failed and skipped callbacks; the empty one in the middle
    // leaves a failure unheard.
    ASSERT_TRUE(ads.ShowRewardAds([&](R) { ++completed; }, {}, [&](R) { ++skipped; }));
    EXPECT_FALSE(ads.canShowAppOpen()) << "the guard closes while it shows";
    // Counted while the ad is up, so the extra load found after the close is its replacement.
    const int loads = sdk().loads(AdFormat::Rewarded);
    ASSERT_TRUE(StepUntilClosed());
    // std::to_string writes six decimals, so the float's small error disappears: 0.01999999955
    // becomes 0.020000.
    EXPECT_EQ(heard, (std::vector<std::string>{"completed AdMob adAdmob 0.020000"}));
    EXPECT_EQ(sdk().loads(AdFormat::Rewarded), loads + 1) << "a new ad loads at once";

    world.StepSeconds(0.5);
    ASSERT_TRUE(ads.ShowRewardAds([&](R) { ++completed; }, {}, [&](R) { ++skipped; }));
    // One step brings the ad on screen. Its 3 s have hardly begun, so closing it now earns no
    // reward.
    world.Step();
    sdk().CloseShowingAd();  // the player closes it early
    // StepUntilClosed first waits for an ad on screen and gives up after 1 s, so it can succeed
    // here only because the close asked for above takes the ad away in a later step, not at once.
    ASSERT_TRUE(StepUntilClosed());
    EXPECT_EQ(heard.back(), "skipped AdMob");
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(ads.stats()[AdStats::Slot::Rewarded].rewards, 1);
}

TEST_F(MediationTest, AFailedShowReachesTheCallerAndReopensTheGuardAQuarterSecondLater) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.admobConfig->AndroidAppInfos[0].RewardId = "flaky"; });
    std::vector<std::string> failures;
    EventToken token = AdsManager::OnRewardedAdFailed.Subscribe(
        [&](R network, const std::string& e) { failures.push_back(AdNetworks::Name(network) + " " + e); });
    int failedCallbacks = 0;
    // True means that a loaded ad was taken on, not that it appeared: "flaky" fills, so the
    // failure comes only with the next step.
    ASSERT_TRUE(ads.ShowRewardAds({}, [&](R) { ++failedCallbacks; }));
    EXPECT_FALSE(ads.canShowAppOpen());
    world.Step();
    EXPECT_EQ(failures, std::vector<std::string>{"AdMob Oops"});
    EXPECT_EQ(failedCallbacks, 1);
    world.StepSeconds(0.2);
    EXPECT_FALSE(ads.canShowAppOpen()) << "still closed before 0.25 s";
    world.StepSeconds(0.1);
    EXPECT_TRUE(ads.canShowAppOpen());
}

TEST_F(MediationTest, TheGuardClosesAtOnceAndReopensAQuarterSecondAfterItWasToldTo) {
    AdsManager& ads = MakeAds({}, false);
    ads.CanShowAppOpen(false);
    EXPECT_FALSE(ads.canShowAppOpen());
    ads.CanShowAppOpen(true);
    world.StepSeconds(0.1);
    // The reopening asked for at 0 s was due at 0.25 s. This call at 0.1 s withdraws it, so the
    // guard is still closed when it is looked at after 0.6 s.
    ads.CanShowAppOpen(false);  // a later close cancels the reopening
    world.StepSeconds(0.5);
    EXPECT_FALSE(ads.canShowAppOpen());
    ads.CanShowAppOpen(true);
    world.StepSeconds(0.2);
    EXPECT_FALSE(ads.canShowAppOpen());
    world.StepSeconds(0.1);
    EXPECT_TRUE(ads.canShowAppOpen());
}

TEST_F(MediationTest, OnAChineseDeviceInterstitialsNeverShowWhileRewardedAdsDo) {
    // A copy of the current identity is changed, so only the language differs for the manager made
    // below.
    Application::Identity identity = Application::identity();
    identity.systemLanguage = "Chinese";
    Application::SetIdentity(identity);
    AdsManager& ads = MakeAds();
    Closes closes;
    EXPECT_FALSE(ads.ShowInterstitialAds(-1, closes.handler()));
    EXPECT_EQ(closes.heard, (std::vector<std::pair<I, bool>>{{I::None, false}}));
    EXPECT_TRUE(ads.ShowRewardAds());
}

TEST_F(MediationTest, EveryPaidImpressionReachesRevenueTrackingWithItsNetworkAndAdType) {
    const std::string path = ::testing::TempDir() + "ads-revenue.jsonl";
    // Lines left by an earlier run could add to the two events expected below.
    std::remove(path.c_str());
    std::string error;
    // Opened before the manager is made, because the banner's impression already falls within
    // MakeAds.
    ASSERT_TRUE(EventsFile::Open(path, error)) << error;
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.isShowBannerAd = true; });  // the banner shows on load
    ASSERT_TRUE(ads.ShowRewardAds());
    ASSERT_TRUE(StepUntilClosed());
    // Closed before reading, so that everything written has reached the file.
    EventsFile::Close();

    std::vector<nlohmann::json> revenue;
    std::ifstream in(path);
    // The file holds one JSON object per line. Other events are passed over and the file's order
    // is kept, so the banner, shown first, is revenue[0] and the rewarded ad is revenue[1].
    for (std::string line; std::getline(in, line);)
        if (auto event = nlohmann::json::parse(line); event["name"] == "ad_revenue")
            revenue.push_back(event["params"]);
    ASSERT_EQ(revenue.size(), 2u);
    const nlohmann::json banner = {
        {"adNetwork", 2},
        {"adType", 0},
        {"info", {{"value", 300}, {"currencyCode", "USD"}, {"precision", "Estimated"}}}};
    EXPECT_EQ(revenue[0], banner) << "the paid value as the SDK reported it";
    EXPECT_EQ(revenue[1]["adNetwork"], 2);
    EXPECT_EQ(revenue[1]["adType"], static_cast<int>(EAdType::Rewarded));
}

}  // namespace
}  // namespace henstorm::test
