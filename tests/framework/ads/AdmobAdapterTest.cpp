/*
 * Checks when the AdMob side of the ads manager starts its SDK and sends loads to it. Each test
 * adjusts a configuration through MakeAds, lets the world's clock run and compares the SDK's own
 * counts with what was expected. Tests that pass false to MakeAds call InitAds themselves, which
 * lets them subscribe or watch from the first load; the others rely on MakeAds to do it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/ads/AdsFixture.h"

namespace henstorm::test {
namespace {

using AdmobAdapterTest = AdsFixture;

TEST_F(AdmobAdapterTest, AFailingLoadIsRetriedAfterTheDelayUntilTheCapAndNoFaster) {
    AdsManager& ads = MakeAds(
        [](AdConfigData& c) {
            c.maxRequestAdIfFail = 3;
            c.admobConfig->AndroidAppInfos[0].InterstitialId = "dry";
        },
        false);
    std::vector<double> loadsAt;
    int lastLoads = 0;
    ads.InitAds();
    // Steps frame by frame and notes the time whenever the load count rises. Loads go out near 0,
    // 15 and 30 s and the attempt near 45 s is stopped by the cap, so 80 s also covers the times
    // when further retries would come.
    for (const double end = now() + 80; now() < end; world.Step()) {
        if (sdk().loads(AdFormat::Interstitial) == lastLoads) continue;
        lastLoads = sdk().loads(AdFormat::Interstitial);
        loadsAt.push_back(now());
    }
    ASSERT_EQ(loadsAt.size(), 3u) << "loads 1, 2 and 3 reach the SDK, then no more in this run";
    for (std::size_t i = 1; i < loadsAt.size(); ++i)
        EXPECT_NEAR(loadsAt[i] - loadsAt[i - 1], 15, 0.05) << "every 15 s, whatever the answer's latency";
    EXPECT_EQ(log.Count("Orrin AdsManager RequestInterstitialAdmob maxRequestAdIfFail"), 1);
    // The count covers attempts, not loads: three reached the SDK and the fourth was counted
    // before the cap stopped it.
    EXPECT_EQ(ads.admob().interstitial().CountRequestInterAdmob(), 4);
    EXPECT_FALSE(ads.admob().interstitial().retryPending());
    // This query also asks for a load and so raises the count, which is why the count and the log
    // are checked before it.
    EXPECT_FALSE(ads.IsInterstitialAdsReady(true));
    EXPECT_EQ(sdk().loads(AdFormat::Interstitial), 3) << "asking again only raises the count";
    EXPECT_EQ(ads.stats()[AdStats::Slot::Interstitial].loadsAsked, 3);
}

TEST_F(AdmobAdapterTest, ASuccessfulLoadResetsTheCountAndAFailingOneRetriesForEverWithoutACap) {
    AdsManager& ads =
        MakeAds([](AdConfigData& c) { c.admobConfig->AndroidAppInfos[0].RewardId = "dry"; }, false);
    // Subscribed before InitAds, so that the count of the very first load is heard too.
    std::vector<int> counts;
    EventToken token =
        ads.admob().rewarded().OnChangeRequestRewardAdmob.Subscribe([&](int n) { counts.push_back(n); });
    ads.InitAds();
    world.StepSeconds(62);
    EXPECT_EQ(sdk().loads(AdFormat::Rewarded), 5) << "at 0, 15, 30, 45 and 60 s";
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5}));

    // The id is changed while a retry is waiting. The retry due at 75 s has to read the
    // configuration anew, and the clock now runs from 62 to 77.5 s, which leaves time for the
    // answer. The success then sets the count back to 0.
    ads.adConfigData.admobConfig->AndroidAppInfos[0].RewardId = "unit";
    world.StepSeconds(15.5);
    EXPECT_TRUE(ads.IsRewardAdsReady(false));
    EXPECT_EQ(counts.back(), 0);
}

TEST_F(AdmobAdapterTest, ARewardedLoadAskedTwiceWithinHalfASecondGoesOutOnce) {
    AdsManager& ads = MakeAds({}, false);
    ads.InitAds();
    world.StepSeconds(0.15);  // the SDK has started, the preload is out
    const int loads = sdk().loads(AdFormat::Rewarded);
    ASSERT_EQ(loads, 1);
    ads.admob().rewarded().RequestRewardAdmob();
    // The half second runs from the load that went out, not from the last request. The preload
    // left by 0.15 s, so requests at 0.15 and 0.45 s are dropped. The one at 0.75 s goes out,
    // though it comes only 0.3 s after a dropped one.
    world.StepSeconds(0.3);
    ads.admob().rewarded().RequestRewardAdmob();
    EXPECT_EQ(sdk().loads(AdFormat::Rewarded), 1);
    world.StepSeconds(0.3);
    ads.admob().rewarded().RequestRewardAdmob();
    EXPECT_EQ(sdk().loads(AdFormat::Rewarded), 2);
}

TEST_F(AdmobAdapterTest, TheSdkStartsOnceBothTheConfigurationAndConsentAllowIt) {
    RuntimeInitializeOnLoad::StatusUMP = EStatusUMP::None;  // the consent flow has not answered
    AdsManager& ads = MakeAds({}, false);
    ads.InitAds();
    world.StepSeconds(1);
    EXPECT_EQ(sdk().initializeCalls(), 0) << "nothing before consent";
    EXPECT_EQ(sdk().loads(AdFormat::Interstitial), 0);

    // An error also counts as an answer from the consent flow, so the SDK may start. The event is
    // raised twice to show that a repeat does not start it again.
    RuntimeInitializeOnLoad::StatusUMP = EStatusUMP::Error;
    RuntimeInitializeOnLoad::OnUMPCompleted.Raise();
    RuntimeInitializeOnLoad::OnUMPCompleted.Raise();
    world.StepSeconds(0.5);
    EXPECT_EQ(sdk().initializeCalls(), 1) << "started once";
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded,
                            AdFormat::RewardedInterstitial, AdFormat::AppOpen})
        EXPECT_GE(sdk().loads(format), 1) << static_cast<int>(format);
    EXPECT_EQ(sdk().loads(AdFormat::Banner), 2) << "the banner and the medium banner";
}

TEST_F(AdmobAdapterTest, TheRequestConfigurationCarriesTheChildTagAndTestDevices) {
    MakeAds([](AdConfigData& c) {
        c.ForChild = true;
        c.IdDeviceTests = {"pixel-7"};
    });
    // Read back from the SDK, so this covers the way from the configuration to the SDK and not
    // just the parsed fields.
    EXPECT_TRUE(sdk().requestConfiguration().tagForChildDirectedTreatment);
    EXPECT_EQ(sdk().requestConfiguration().testDeviceIds, std::vector<std::string>{"pixel-7"});
}

TEST_F(AdmobAdapterTest, WithAdMobOffNothingStartsAndNothingIsReady) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.admobConfig->IsEnableAd = false; });
    EXPECT_EQ(sdk().initializeCalls(), 0);
    EXPECT_EQ(log.Count("Orrin_LOG AdsManager InitializationAdmob enable false"), 1);
    EXPECT_FALSE(ads.IsRewardAdsReady(true));
    EXPECT_FALSE(ads.IsInterstitialAdsReady(true));
    EXPECT_FALSE(ads.IsBannerAdsReady());
    EXPECT_FALSE(ads.IsAppOpenAdsReady());
    // With the network off, a show request is turned down at once with false.
    EXPECT_FALSE(ads.ShowRewardAds());
}

TEST_F(AdmobAdapterTest, OnlyTheFormatsWhoseOrderHoldsAdMobArePreloaded) {
    // One order names only another network and one is empty, and both leave AdMob out. The
    // untouched rewarded order is the control: its single load shows that the SDK did start.
    MakeAds([](AdConfigData& c) {
        c.adOrderAndroid->interstitialAdsOrder = {EInterstitialAdNetwork::UnityAds};
        c.adOrderAndroid->appOpenAdsOrder = {};
    });
    EXPECT_EQ(sdk().loads(AdFormat::Interstitial), 0);
    EXPECT_EQ(sdk().loads(AdFormat::AppOpen), 0);
    EXPECT_EQ(sdk().loads(AdFormat::Rewarded), 1);
}

}  // namespace
}  // namespace henstorm::test
