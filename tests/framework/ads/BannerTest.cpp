#include <gtest/gtest.h>

#include "framework/ads/AdsFixture.h"
#include "platform/engine/Screen.h"

namespace henstorm::test {
namespace {

using BannerTest = AdsFixture;

TEST_F(BannerTest, WithAutomaticShowTheFirstLoadShowsTheBanner) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.isShowBannerAd = true; });
    EXPECT_TRUE(ads.admob().banner().loaded());
    EXPECT_EQ(sdk().visibleBanners(), 1);
    EXPECT_EQ(ads.stats()[AdStats::Slot::Banner].shows, 1);
}

TEST_F(BannerTest, AHiddenRequestWaitsForTheGameAndAShowBeforeTheLoadAsksAgain) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.admobConfig->IsHideWhenRequest = true; }, false);
    ads.InitAds();
    world.StepSeconds(0.15);  // the SDK has started; the banner is still loading
    ASSERT_TRUE(ads.admob().banner().hasView());
    const int loads = sdk().loads(AdFormat::Banner);
    EXPECT_FALSE(ads.ShowBannerAds()) << "not loaded yet";
    EXPECT_EQ(sdk().loads(AdFormat::Banner), loads + 1) << "a new banner view is asked for";
    world.StepSeconds(0.5);
    EXPECT_EQ(sdk().visibleBanners(), 0) << "hidden at each request";
    EXPECT_TRUE(ads.ShowBannerAds());
    EXPECT_EQ(sdk().visibleBanners(), 1);
    EXPECT_TRUE(ads.HideBannerAds());
    EXPECT_EQ(sdk().visibleBanners(), 0);
}

TEST_F(BannerTest, RemoveAdsDestroysTheBannersAndKeepsThemAway) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.isShowBannerAd = true; });
    ASSERT_EQ(sdk().visibleBanners(), 1);
    ads.SetRemoveAds(true);
    EXPECT_EQ(sdk().visibleBanners(), 0);
    EXPECT_FALSE(ads.admob().banner().hasView());
    EXPECT_FALSE(ads.ShowBannerAds());
    EXPECT_FALSE(ads.IsBannerAdsReady());
    EXPECT_FALSE(ads.ShowBannerMediumAds());
    world.StepSeconds(1);
    EXPECT_FALSE(ads.admob().banner().hasView()) << "no banner is requested";
}

TEST_F(BannerTest, TheBannerHeightFollowsTheScreenAndSidePositionsGoToTheCentre) {
    AdsManager& ads = MakeAds({}, false);
    const struct {
        int screenHeight, bannerHeight;
    } heights[] = {{400, 32}, {401, 50}, {720, 50}, {721, 90}, {1920, 90}};
    for (const auto& h : heights) {
        Screen::Of(world.world()).Resize(300, h.screenHeight);
        EXPECT_EQ(ads.GetBannerAdsHeight(), h.bannerHeight) << h.screenHeight;
        EXPECT_EQ(ads.GetBannerAdsWidth(), 300);
    }
    EXPECT_EQ(AdmobAdapter::PositionOf(EAdPosition::CenterRight), AdPosition::Center);
    EXPECT_EQ(AdmobAdapter::PositionOf(EAdPosition::CenterLeft), AdPosition::Center);
    EXPECT_EQ(AdmobAdapter::PositionOf(EAdPosition::TopRight), AdPosition::TopRight);
}

}  // namespace
}  // namespace henstorm::test
