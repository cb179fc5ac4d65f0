#include <gtest/gtest.h>

#include "framework/ads/AdsFixture.h"
#include "meta/AllServicesControls.h"
#include "meta/SceneBanner.h"

namespace henstorm::test {
namespace {

// The home screen's banner over the real ads manager, configured as the program ships it: every banner
// view is requested hidden, so it shows only when the game asks.
class SceneBannerTest : public AdsFixture {
protected:
    AdsManager& Start() {
        AdsManager& ads = MakeAds([](AdConfigData& c) { c.admobConfig->IsHideWhenRequest = true; }, false);
        world->CreateObject("AllServicesControls").AddComponent<AllServicesControls>();
        ads.InitAds();
        return ads;
    }
    GameObject& OpenHome() {
        GameObject& home = world->CreateObject("Banner");
        home.AddComponent<SceneBanner>();
        return home;
    }
};

TEST_F(SceneBannerTest, AHomeOpenedOnALoadedBannerShowsItAtOnce) {
    Start();
    world.StepSeconds(0.5);
    ASSERT_EQ(sdk().visibleBanners(), 0) << "requested hidden";
    const int loads = sdk().loads(AdFormat::Banner);
    OpenHome();
    EXPECT_EQ(sdk().visibleBanners(), 1);
    EXPECT_EQ(sdk().loads(AdFormat::Banner), loads) << "the loaded one, not a new one";
}

TEST_F(SceneBannerTest, ABannerStillLoadingIsLeftToLoadAndShowsWhenItHasWhileTheHomeIsUp) {
    AdsManager& ads = Start();
    world.StepSeconds(0.15);  // the SDK has started; the banner is loading
    const int loads = sdk().loads(AdFormat::Banner);
    GameObject& home = OpenHome();
    EXPECT_EQ(sdk().loads(AdFormat::Banner), loads) << "no second request";
    world.StepSeconds(0.5);
    EXPECT_EQ(sdk().visibleBanners(), 1);

    // Once the home has gone, a banner that loads is left to the next screen.
    world->Destroy(home);
    ads.DestroyBannerAds();
    world.Step();
    ads.admob().banner().RequestBannerAdmob();
    world.StepSeconds(0.5);
    ASSERT_TRUE(ads.IsBannerAdsLoaded());
    EXPECT_EQ(sdk().visibleBanners(), 0);
}

TEST_F(SceneBannerTest, UnderRemoveAdsTheHomeShowsNoBanner) {
    AdsManager& ads = Start();
    ads.SetRemoveAds(true);
    OpenHome();
    world.StepSeconds(1);
    EXPECT_EQ(sdk().visibleBanners(), 0);
    EXPECT_FALSE(ads.admob().banner().hasView());
}

}  // namespace
}  // namespace henstorm::test
