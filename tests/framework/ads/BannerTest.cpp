/*
 * Tests how banners react to the configuration, the game's show and hide calls, the remove-ads
 * state and failing loads. A test builds an AdsManager with MakeAds, steps the world so that the
 * SDK's start and the loading can finish, then compares the manager's answers with the number of
 * banners the SDK has on screen. Tests that must act before the first load pass false to MakeAds
 * and call InitAds themselves.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/ads/AdsFixture.h"
#include "framework/purchases/IAPManager.h"
#include "platform/engine/Screen.h"

namespace henstorm::test {
namespace {

using BannerTest = AdsFixture;

// What is on screen when the first banner loads. A view shows itself when it loads unless it is hidden:
// by the configuration at each request, or by the game, whose hide holds for a banner not loaded yet.
enum class BeforeTheLoad { Nothing, Hide, HideThenShow };
struct FirstLoad {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    bool isShowBannerAd, isHideWhenRequest;
    BeforeTheLoad before;
    int visible;
};

class BannerFirstLoadTest : public AdsFixture, public ::testing::WithParamInterface<FirstLoad> {};

TEST_P(BannerFirstLoadTest, FollowsTheConfigurationAndTheGamesLastWord) {
    const FirstLoad& c = GetParam();
    AdsManager& ads = MakeAds(
        [&](AdConfigData& config) {
            config.isShowBannerAd = c.isShowBannerAd;
            config.admobConfig->IsHideWhenRequest = c.isHideWhenRequest;
        },
        false);
    // These calls come before InitAds, when there is no banner to act on, so the manager has to
    // remember them until the load. In HideThenShow the show returns false yet still lifts the
    // hide, which is why one banner appears.
    if (c.before != BeforeTheLoad::Nothing) ads.HideBannerAds();
    if (c.before == BeforeTheLoad::HideThenShow) {
        EXPECT_FALSE(ads.ShowBannerAds()) << "nothing loaded yet";
    }
    ads.InitAds();
    world.StepSeconds(0.5);
    EXPECT_TRUE(ads.admob().banner().loaded());
    EXPECT_EQ(sdk().visibleBanners(), c.visible);
    EXPECT_EQ(ads.stats()[AdStats::Slot::Banner].shows, c.visible) << "an impression once on screen";
}

// The fifth case settles which side wins: isShowBannerAd asks for a first show, but the game's
// earlier hide holds and 0 banners are visible.
INSTANTIATE_TEST_SUITE_P(
    Cases, BannerFirstLoadTest,
    ::testing::Values(FirstLoad{"PlainLoad", false, false, BeforeTheLoad::Nothing, 1},
                      FirstLoad{"AutomaticFirstShow", true, false, BeforeTheLoad::Nothing, 1},
                      FirstLoad{"HiddenAtEachRequest", false, true, BeforeTheLoad::Nothing, 0},
                      FirstLoad{"HiddenByTheGame", false, false, BeforeTheLoad::Hide, 0},
                      FirstLoad{"HiddenByTheGameDespiteAutomaticShow", true, false, BeforeTheLoad::Hide, 0},
                      FirstLoad{"HiddenThenShownByTheGame", false, false, BeforeTheLoad::HideThenShow, 1}),
    [](const ::testing::TestParamInfo<FirstLoad>& info) { return std::string(info.param.name); });

TEST_F(BannerTest, AHiddenRequestWaitsForTheGameAndAShowBeforeTheLoadAsksAgain) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.admobConfig->IsHideWhenRequest = true; }, false);
    ads.InitAds();
    // Starting takes 0.1 s and the banner 0.2 s more, so at 0.15 s a view exists whose ad would
    // arrive at about 0.3 s.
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
    // Leaves time for a delayed request to appear, besides one the refused shows above might have
    // made.
    world.StepSeconds(1);
    EXPECT_FALSE(ads.admob().banner().hasView()) << "no banner is requested";
}

TEST_F(BannerTest, ARemoveAdsProductBoughtOrSubscribedRemovesAdsAndACoinPackDoesNot) {
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.isShowBannerAd = true; });
    GameObject& object = world->CreateObject("IAPManager", nullptr, false);
    IAPManager& purchases = object.AddComponent<IAPManager>();
    std::string error;
    ASSERT_TRUE(IAPSettingInfo::Read(R"({"isTestIAP": true, "AndroidProductInfos": [
        {"Id": "coins", "Coin": 500},
        {"Id": "noads", "Type": 1, "nonConsumableType": 1},
        {"Id": "vip", "Type": 2, "nonConsumableType": 1, "TimeSubscription": 60}]})",
                                     purchases.iapSettingInfo, error))
        << error;
    object.SetActive(true);
    ASSERT_EQ(sdk().visibleBanners(), 1);

    // The coins product carries no nonConsumableType, unlike the other two, so its purchase must
    // leave the flag and the banner alone.
    IAPManager::OnBuyPurchaseSuccessed.Raise("coins", true, "");
    EXPECT_FALSE(ads.IsRemoveAds());
    EXPECT_EQ(sdk().visibleBanners(), 1);

    purchases.BuySubscriptionCompleted("vip");
    EXPECT_TRUE(ads.IsRemoveAds()) << "while the subscription runs";
    // With the stored flag still 0, IsRemoveAds must also take the running subscription into
    // account; reading the key alone would miss it.
    EXPECT_EQ(store.GetInt("Orrin_RemoveAds"), 0) << "nothing stored for it";

    IAPManager::OnBuyPurchaseSuccessed.Raise("noads", true, "");
    EXPECT_EQ(store.GetInt("Orrin_RemoveAds"), 1);
    EXPECT_EQ(sdk().visibleBanners(), 0) << "the banners are destroyed at once";
    EXPECT_FALSE(ads.admob().banner().hasView());
}

TEST_F(BannerTest, AFailingBannerRetriesEveryDelayForAsLongAsItFails) {
    AdsManager& ads = MakeAds([](AdConfigData& c) {
        c.admobConfig->AndroidAppInfos[0].BannerId = "dry";
        c.timeDelayRequestAd = 15;
    });
    // MakeAds has already stepped past the first request and its failure, so the count starts from
    // there. Each further 15 s must add exactly one request, from loads + 1 after 15 s to loads +
    // 4 after 60 s, with the delay not growing in between.
    const int loads = sdk().loads(AdFormat::Banner);
    for (int retry = 1; retry <= 4; ++retry) {
        world.StepSeconds(15);
        EXPECT_EQ(sdk().loads(AdFormat::Banner), loads + retry);
    }
    EXPECT_FALSE(ads.ShowBannerAds());
}

TEST_F(BannerTest, TheBannerHeightFollowsTheScreenAndSidePositionsGoToTheCentre) {
    AdsManager& ads = MakeAds({}, false);
    // The heights stand on both sides of each limit: 400 gives 32 and 401 gives 50, 720 still
    // gives 50 and 721 gives 90. The width is the screen's own.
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

TEST_F(BannerTest, TheMediumBannerIsMadeHiddenAndShowsOnlyWhenAsked) {
    // No standard banner, which would show itself on load and be counted too.
    AdsManager& ads = MakeAds([](AdConfigData& c) { c.admobConfig->AndroidAppInfos[0].BannerId = ""; });
    ASSERT_TRUE(ads.IsBannerMediumAdsReady());
    EXPECT_EQ(sdk().visibleBanners(), 0);
    EXPECT_TRUE(ads.ShowBannerMediumAds());
    EXPECT_EQ(sdk().visibleBanners(), 1);
    EXPECT_TRUE(ads.HideBannerMediumAds());
    EXPECT_TRUE(ads.DestroyBannerMediumAds());
    EXPECT_FALSE(ads.IsBannerMediumAdsReady());
    EXPECT_FALSE(ads.ShowBannerMediumAds()) << "with no view it asks for a new one";
    // No step runs between the request and this check, while a banner takes 0.2 s to load, so
    // readiness here means that a view exists, not that its ad has arrived.
    EXPECT_TRUE(ads.IsBannerMediumAdsReady());
}

}  // namespace
}  // namespace henstorm::test
