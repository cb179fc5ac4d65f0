/*
 * Tests the bridge component that turns finished purchases into stored coins, leaderboard requests
 * into a sign-in or reported scores, and completed rewarded ads into payouts. The purchase and
 * leaderboard tests run against sandbox services that answer after a delay, so each request is
 * followed by stepping the world before its result is checked. The ad tests need no services: they
 * raise static flags on the bridge, call its completion handler directly and look at which
 * receivers were paid.
 */
#include <gtest/gtest.h>

#include "framework/ads/AdsManager.h"
#include "framework/core/FrameworkFixture.h"
#include "framework/purchases/IAPManager.h"
#include "framework/social/SocialManager.h"
#include "meta/AllServicesControls.h"
#include "meta/BeforePlayControl.h"
#include "meta/GameKeys.h"
#include "meta/RewardedAdReceivers.h"
#include "platform/sdk/SandboxGameServices.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"
#include "support/TestWorld.h"

namespace henstorm {
namespace {

// The ids here have to agree with those in kProducts, in MakeBridge and in the fixture's
// leaderboard text. The 0.1-second answers are why the tests step at least 0.2 seconds after a
// request.
const char* kSandbox = R"({
    "purchases": {"answerSeconds": 0.1, "products": [{"id": "pack.small"}, {"id": "pack.big"}]},
    "gameServices": {"answerSeconds": 0.1, "leaderboards": [{"id": "lb.score"}, {"id": "lb.stage"}, {"id": "lb.coins"}]}})";

const char* kProducts = R"({"AndroidProductInfos": [
    {"Id": "pack.small", "Coin": 5000, "Price": 0.99}, {"Id": "pack.big", "Coin": 12000, "Price": 1.99}]})";

/// The start-up scene's services: the core with the purchase and social managers, and the bridge.
class AllServicesControlsTest : public test::FrameworkFixture {
protected:
    // The store is opened on a real file, so that a test can open the same file with a second
    // store and see what was written out.
    AllServicesControlsTest() : FrameworkFixture(kSandbox) {
        std::string error;
        EXPECT_TRUE(store.Open(folder.File("settings.db"), &error)) << error;
        credited = AllServicesControls::OnCoinsCredited.Subscribe([this](int balance) { balances.push_back(balance); });
    }

    // The purchase manager is created inactive, so that its product text is in place before it
    // comes alive. The half second at the end is longer than the sandbox's answer time, so
    // start-up requests can be answered before a test acts.
    void Start() {
        GameObject& iapObject = world->CreateObject("IAPManager", nullptr, false);
        iapObject.AddComponent<IAPManager>().textConfigDefault = &products;
        iapObject.SetActive(true);
        world->CreateObject("SocialManager").AddComponent<SocialManager>();
        bridge = MakeBridge();
        MakeCore();
        world.StepSeconds(0.5);
    }

    // Builds the object inactive for the same reason: the board ids and product names must be set
    // before activation. It leaves the member `bridge` alone, so a test can call it again to get a
    // rival while `bridge` still points to the first.
    AllServicesControls* MakeBridge() {
        GameObject& object = world->CreateObject("AllServicesControls", nullptr, false);
        auto& made = object.AddComponent<AllServicesControls>();
        made.leaderboardIds = &leaderboards;
        made.productName1 = "pack.small";
        made.productName2 = "pack.big";
        object.SetActive(true);
        return &made;
    }

    // The cast is unchecked and holds only while the world's game services are the sandbox ones.
    SandboxGameServices& Services() {
        return static_cast<SandboxGameServices&>(SdkServices::Of(world.world()).gameServices());
    }

    test::TempFolder folder;
    TextAsset products{"config/Products.json", kProducts};
    TextAsset leaderboards{"config/Leaderboards.json",
                           R"({"leaderboardBestScore": "lb.score", "leaderboardBestStage": "lb.stage",
                               "leaderboardTotalCoins": "lb.coins"})"};
    AllServicesControls* bridge = nullptr;
    std::vector<int> balances;
    EventToken credited;
};

// The pack's 12000 coins come from kProducts and are added to the 300 already stored, giving
// 12300. The unknown product is raised straight on the purchase event, without going through the
// store, to reach the bridge with an id it cannot look up.
TEST_F(AllServicesControlsTest, ACoinPackRaisesTheStoredCoinsByItsCoinsOnceAndSaves) {
    Start();
    store.SetInt("Coins", 300);
    GameObject& shop = world->CreateObject("CoinShop", nullptr, false);
    auto& shopControl = shop.AddComponent<BeforePlayControl>();
    shopControl.CoinText = &world->CreateObject("Coins").AddComponent<Text>();
    shop.SetActive(true);
    bridge->Purchase_Product_IAP12000();
    world.StepSeconds(0.2);
    EXPECT_EQ(store.GetInt("Coins"), 12300);
    // One single element shows that the event was raised once, and that it carries the new balance
    // rather than the 12000 added.
    EXPECT_EQ(balances, std::vector<int>{12300});
    EXPECT_EQ(shopControl.CoinText->text, "12300") << "the open coin shop shows the new balance";
    SettingsStore reader;
    std::string error;
    ASSERT_TRUE(reader.Open(folder.File("settings.db"), &error)) << error;
    EXPECT_EQ(reader.GetInt("Coins"), 12300) << "saved with the purchase's token";

    IAPManager::OnBuyPurchaseSuccessed.Raise("pack.unknown", false, "");
    EXPECT_EQ(store.GetInt("Coins"), 12300) << "a product the game does not sell credits nothing";
    EXPECT_TRUE(log.Has("AllServicesControls: a purchase of 'pack.unknown'"));
}

// The purchase is answered after about 0.1 seconds and the hold lasts a quarter second longer, so
// it ends near 0.35. The two waits add up to 0.5 seconds, safely past that. The check before the
// purchase matters: without it, ads that could not show anyway would pass for held ones.
TEST_F(AllServicesControlsTest, AppOpenAdsAreHeldWhileTheStoreSellsACoinPack) {
    AdsManager& ads = world->CreateObject("AdsManager").AddComponent<AdsManager>();
    Start();
    ASSERT_TRUE(ads.canShowAppOpen());
    bridge->Purchase_Product_IAP5000();
    EXPECT_FALSE(ads.canShowAppOpen()) << "coming back from the store's sheet is no return to the game";
    world.StepSeconds(0.2);
    EXPECT_EQ(store.GetInt("Coins"), 5000);
    world.StepSeconds(0.3);
    EXPECT_TRUE(ads.canShowAppOpen()) << "a quarter second after the purchase ended";
}

TEST_F(AllServicesControlsTest, ASecondBridgeRemovesItselfAndTheFirstKeepsCrediting) {
    Start();
    // The second bridge is watched through a ComponentRef, which reads as empty once the component
    // is destroyed; a plain pointer would dangle after the step. Were both bridges still
    // listening, the 5000 coins below could be credited twice.
    const ComponentRef<AllServicesControls> second(MakeBridge());
    world.Step();
    EXPECT_EQ(AllServicesControls::Instance.Get(), bridge);
    EXPECT_FALSE(second.Get()) << "destroyed at the end of its frame";
    bridge->Purchase_Product_IAP5000();
    world.StepSeconds(0.2);
    EXPECT_EQ(store.GetInt("Coins"), 5000) << "credited once, by the first";
}

// Two identical requests take different paths: the first finds nobody signed in and spends itself
// on the sign-in, the second reports and opens the screen. BestScoreAll goes to lb.score,
// LevelCompleted to lb.stage and Coins to lb.coins; three different values make a mix-up of boards
// visible.
TEST_F(AllServicesControlsTest, TheLeaderboardScreenSignsInFirstThenReportsTheThreeBoardsAndOpensThemAll) {
    Start();
    store.SetInt("BestScoreAll", 4200);
    store.SetInt("LevelCompleted", 7);
    store.SetInt("Coins", 950);
    bridge->ShowLeaderboardUI();
    world.StepSeconds(0.3);
    EXPECT_EQ(Services().signInAttempts(), 1);
    EXPECT_EQ(Services().screen(), nullptr) << "this request only signs in";
    EXPECT_FALSE(Services().records().Best("lb.score").has_value());

    bridge->ShowLeaderboardUI();
    world.StepSeconds(0.3);
    EXPECT_EQ(Services().records().Best("lb.score"), 4200);
    EXPECT_EQ(Services().records().Best("lb.stage"), 7);
    EXPECT_EQ(Services().records().Best("lb.coins"), 950);
    ASSERT_NE(Services().screen(), nullptr);
    EXPECT_EQ(Services().screen()->title(), "LEADERBOARDS");
}

// The features a completed rewarded ad can pay, each recording that it was paid while registered.
struct RewardedAdRouting : ::testing::Test {
    RewardedAdRouting() {
        bridge = &test->CreateObject("AllServicesControls").AddComponent<AllServicesControls>();
    }
    // The receiver only appends its name, so `paid` shows both who was paid and in which order.
    // The caller must keep the returned token, because dropping it ends the registration.
    EventToken Receive(RewardedAdRequester requester, const char* name) {
        return RewardedAdReceivers::Register(requester, [this, name] { paid.push_back(name); });
    }

    test::TestWorld test;
    AllServicesControls* bridge = nullptr;
    std::vector<std::string> paid;
};

// Each flag belongs to one receiver: checkFreeSpinInt to the spin, isFreeAd to the daily reward
// and isTakeHeath to the revive. The flags are raised as daily, revive, spin but paid as spin,
// daily, revive, so the order of raising plays no part.
TEST_F(RewardedAdRouting, ACompletedAdPaysEveryFeatureWhoseFlagIsUpInOrderAndClearsOnlyThose) {
    EventToken spin = Receive(RewardedAdRequester::FreeSpin, "spin");
    EventToken daily = Receive(RewardedAdRequester::DailyEventReward, "daily");
    EventToken revive = Receive(RewardedAdRequester::Revive, "revive");

    bridge->AdsManager_OnRewardedAdCompleted();
    EXPECT_TRUE(paid.empty()) << "no flag up: nobody is paid";

    AllServicesControls::isTakeHeath = 1;
    bridge->AdsManager_OnRewardedAdCompleted();
    EXPECT_EQ(paid, std::vector<std::string>{"revive"});
    EXPECT_EQ(AllServicesControls::isTakeHeath, 0);

    paid.clear();
    AllServicesControls::isFreeAd = 1;
    AllServicesControls::isTakeHeath = 1;
    AllServicesControls::checkFreeSpinInt = 1;
    bridge->AdsManager_OnRewardedAdCompleted();
    EXPECT_EQ(paid, (std::vector<std::string>{"spin", "daily", "revive"}));
    EXPECT_EQ(AllServicesControls::checkFreeSpinInt + AllServicesControls::isFreeAd +
                  AllServicesControls::isTakeHeath,
              0);
}

TEST_F(RewardedAdRouting, AFlagWhoseFeatureIsNotInTheSceneStaysUpAndTheOthersAreStillPaid) {
    EventToken revive = Receive(RewardedAdRequester::Revive, "revive");
    AllServicesControls::isFreeAd = 1;
    AllServicesControls::isTakeHeath = 1;
    bridge->AdsManager_OnRewardedAdCompleted();
    EXPECT_EQ(paid, std::vector<std::string>{"revive"});
    EXPECT_EQ(AllServicesControls::isFreeAd, 1) << "served by the next completed ad";

    // The isFreeAd flag left over from the first ad is not raised again here; registering its
    // receiver is enough for this ad to pay it. The revive is now the one without a receiver, so
    // its flag stays up in turn.
    EventToken daily = Receive(RewardedAdRequester::DailyEventReward, "daily");
    revive.Reset();
    AllServicesControls::isTakeHeath = 1;
    bridge->AdsManager_OnRewardedAdCompleted();
    EXPECT_EQ(paid, (std::vector<std::string>{"revive", "daily"}));
    EXPECT_EQ(AllServicesControls::isTakeHeath, 1) << "the failure panel closed: the revive waits";
}

}  // namespace
}  // namespace henstorm
